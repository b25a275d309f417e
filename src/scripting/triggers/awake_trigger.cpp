/*
 * Registers AwakeTrigger and describes its two events, `onAwake` and `onStart`, under those names.
 */
#include "scripting/triggers/awake_trigger.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AwakeTrigger);

void AwakeTrigger::Describe(engine::Type<AwakeTrigger>& type) {
    type.Field("onAwake", &AwakeTrigger::onAwake).Field("onStart", &AwakeTrigger::onStart);
}

}  // namespace Ruvek
