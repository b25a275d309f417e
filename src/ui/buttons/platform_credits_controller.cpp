/*
 * Switches parts of the credits on and off once, when the component wakes.
 */
#include "ui/buttons/platform_credits_controller.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(PlatformCreditsController);

void PlatformCreditsController::Describe(engine::Type<PlatformCreditsController>& type) {
    type.Field("m_AllItems", &PlatformCreditsController::m_AllItems)
        .Field("m_NintendoSwitch", &PlatformCreditsController::m_NintendoSwitch)
        .Field("m_Default", &PlatformCreditsController::m_Default);
}

void PlatformCreditsController::OnWake() {
    // Switching off comes first, so that a node in both lists ends up on; in the other order it
    // would end up off.
    for (const auto& item : m_AllItems) item->SetActive(false);
    for (const auto& item : m_Default) item->SetActive(true);
}

}  // namespace Ruvek
