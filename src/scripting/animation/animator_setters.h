#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class AnimatorSaveValues;

// Each of these hands an event's argument to one parameter of an animator.

class AnimatorSetBoolValue : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorSetBoolValue>& type);

    void setValue(bool value);

    engine::Ref<engine::Animator> m_Animator;
    std::string m_IntegerParameterName;
    /// Where to store the value as well, if anywhere.
    engine::Ref<AnimatorSaveValues> m_Serialized;
};

class AnimatorSetIntegerValue : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorSetIntegerValue>& type);

    void setValue(int value);

    engine::Ref<engine::Animator> m_Animator;
    std::string m_IntegerParameterName;
};

class AnimatorTrigger : public engine::Component {
public:
    static void Describe(engine::Type<AnimatorTrigger>& type);

    void SetBool(bool value);
    void SetFloat(float value);
    void SetInteger(int value) { SetFloat(static_cast<float>(value)); }

    engine::Ref<engine::Animator> target;
    std::string valueName;
};

}  // namespace Ruvek
