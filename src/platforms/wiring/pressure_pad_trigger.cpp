/*
 * Passes a platform's enter and exit events on as its own while it is enabled.
 */
#include "platforms/wiring/pressure_pad_trigger.h"

#include "engine/content/type.h"
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"

namespace Ruvek {

RUVEK_REGISTER(PressurePadTrigger);

void PressurePadTrigger::Describe(engine::Type<PressurePadTrigger>& type) {
    type.Field("platform", &PressurePadTrigger::platform)
        .Field("onCharacterEnter", &PressurePadTrigger::onCharacterEnter)
        .Field("onCharacterExit", &PressurePadTrigger::onCharacterExit);
}

void PressurePadTrigger::OnEnable() {
    // Registered under `this`, the key by which `OnDisable` removes both listeners. They capture
    // `this`, so they must not outlive the component.
    platform->onCharacterEnter.Listen(this, [this](RVKCharacterController& rider) { onCharacterEnter(rider); });
    platform->onCharacterExit.Listen(this, [this](RVKCharacterController& rider) { onCharacterExit(rider); });
}

void PressurePadTrigger::OnDisable() {
    // The platform may already be gone by now, and then there is nothing to unregister from.
    if (!platform) return;
    platform->onCharacterEnter.Forget(this);
    platform->onCharacterExit.Forget(this);
}

}  // namespace Ruvek
