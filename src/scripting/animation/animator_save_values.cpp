/*
 * Copies the listed flags from the animator when the node goes off, and writes them back when it
 * comes on.
 */
#include "scripting/animation/animator_save_values.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AnimatorSaveValues);

void AnimatorSaveValues::Describe(engine::Type<AnimatorSaveValues>& type) {
    type.Field("m_PersistBoolNames", &AnimatorSaveValues::m_PersistBoolNames)
        .Operation("setValue", &AnimatorSaveValues::setValue);
}

void AnimatorSaveValues::setValue(const std::string& name, bool value) {
    // A value stored while the node is on is replaced by the animator's own when it goes off; one
    // stored while it is off lasts until OnEnable.
    if (m_PersistBoolNames.Contains(name)) m_BoolValues[name] = value;
}

void AnimatorSaveValues::OnEnable() {
    // Indexing the map adds a missing name as false, which gives the first enabling its values.
    for (const std::string& name : m_PersistBoolNames) Get<engine::Animator>()->SetFlag(name, m_BoolValues[name]);
}

void AnimatorSaveValues::Remember() {
    for (const std::string& name : m_PersistBoolNames) m_BoolValues[name] = Get<engine::Animator>()->Flag(name);
}

}  // namespace Ruvek
