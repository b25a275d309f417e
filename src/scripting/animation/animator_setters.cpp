/*
 * Passes an event's value on to the one animator parameter that the component names. Booleans go
 * to the animator as flags, integers and floats both as float numbers. Only the boolean setter can
 * also write the value to a save component.
 */
#include "scripting/animation/animator_setters.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "scripting/animation/animator_save_values.h"

namespace Ruvek {

RUVEK_REGISTER(AnimatorSetBoolValue);
RUVEK_REGISTER(AnimatorSetIntegerValue);
RUVEK_REGISTER(AnimatorTrigger);

void AnimatorSetBoolValue::Describe(engine::Type<AnimatorSetBoolValue>& type) {
    type.Field("m_Animator", &AnimatorSetBoolValue::m_Animator)
        .Field("m_IntegerParameterName", &AnimatorSetBoolValue::m_IntegerParameterName)
        .Field("m_Serialized", &AnimatorSetBoolValue::m_Serialized)
        .Operation("setValue", &AnimatorSetBoolValue::setValue);
}

void AnimatorSetIntegerValue::Describe(engine::Type<AnimatorSetIntegerValue>& type) {
    type.Field("m_Animator", &AnimatorSetIntegerValue::m_Animator)
        .Field("m_IntegerParameterName", &AnimatorSetIntegerValue::m_IntegerParameterName)
        .Operation("setValue", &AnimatorSetIntegerValue::setValue);
}

void AnimatorTrigger::Describe(engine::Type<AnimatorTrigger>& type) {
    type.Field("target", &AnimatorTrigger::target)
        .Field("valueName", &AnimatorTrigger::valueName)
        .Operation("SetBool", &AnimatorTrigger::SetBool)
        .Operation("SetFloat", &AnimatorTrigger::SetFloat)
        .Operation("SetInteger", &AnimatorTrigger::SetInteger);
}

// The name field says integer, but here it must name a flag.
void AnimatorSetBoolValue::setValue(bool value) {
    m_Animator->SetFlag(m_IntegerParameterName, value);
    // The saved copy is filed under the parameter's own name, so renaming the parameter also
    // changes the key it is stored by.
    if (m_Serialized) m_Serialized->setValue(m_IntegerParameterName, value);
}

void AnimatorSetIntegerValue::setValue(int value) {
    // The animator takes numbers as floats, so 3 arrives as 3.0. Whole numbers are exact up to
    // 16777216.
    m_Animator->SetNumber(m_IntegerParameterName, static_cast<float>(value));
}

void AnimatorTrigger::SetBool(bool value) {
    target->SetFlag(valueName, value);
}

// `SetInteger` comes through here too, after its own cast.
void AnimatorTrigger::SetFloat(float value) {
    target->SetNumber(valueName, value);
}

}  // namespace Ruvek
