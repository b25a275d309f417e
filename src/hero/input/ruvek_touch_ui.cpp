/*
 * Lends three on-screen buttons to the hero's touch source and decides in each frame whether they
 * are seen and whether they work. The source may be there before this component wakes or be
 * enabled later, so the buttons are handed over both on waking and on the scene manager's event.
 * When the source is disabled, it has to give them back.
 */
#include "hero/input/ruvek_touch_ui.h"

#include "core/flow/scene_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/platform/device.h"
#include "hero/input/player_input.h"
#include "hero/input/rvk_input_button.h"
#include "hero/input/rvk_touch_input.h"
#include "hero/rvk_character_controller.h"
#include "scripting/tutorials/tutorial_trigger.h"

namespace Ruvek {

using engine::Ref;

RUVEK_REGISTER(RuvekTouchUI);

void RuvekTouchUI::Describe(engine::Type<RuvekTouchUI>& type) {
    type.Field("moveLeftButton", &RuvekTouchUI::moveLeftButton)
        .Field("moveRightButton", &RuvekTouchUI::moveRightButton)
        .Field("jumpButton", &RuvekTouchUI::jumpButton);
}

void RuvekTouchUI::UpdateInput() {
    // With no hero or no touch source yet, nothing is handed over; `OnInputEnabled` does it later.
    const Ref<RVKCharacterController> hero = SceneManager::GetPlayer();
    if (!hero) return;
    if (const Ref<RVKTouchInput> touch = hero->GetInput<RVKTouchInput>()) HandButtonsTo(*touch);
}

void RuvekTouchUI::UpdateControlls() {
    const engine::Device& device = engine::Device::Current();
    const bool shown = device.IsMobile() || device.hasTouchScreen;
    // Any connected pad stops the buttons from working, but they stay visible on a touch device,
    // because `shown` does not depend on pads.
    const bool allowed = *TutorialTrigger::showContols && PlayerInput::Get().joystickCount() == 0;
    const auto update = [&](const Ref<RVKInputButton>& button, bool taught) {
        if (!button) return;
        button->GetNode().SetActive(shown);
        // Both must hold: the controls as a whole are allowed, and the tutorials have released
        // this button.
        button->interactable = allowed && taught;
    };
    update(moveLeftButton, *TutorialTrigger::showMoveLeftButton);
    update(moveRightButton, *TutorialTrigger::showMoveRightButton);
    update(jumpButton, *TutorialTrigger::showJumpButtonButton);
}

void RuvekTouchUI::OnWake() {
    // Covers a source that was enabled before the listeners below were added.
    UpdateInput();
    SceneManager::OnInputEnabled->Listen(this, &RuvekTouchUI::OnInputEnabled);
    SceneManager::OnInputDisabled->Listen(this, &RuvekTouchUI::OnInputDisabled);
}

void RuvekTouchUI::OnInputEnabled(const Ref<RVKCharacterController>& /*hero*/, const Ref<RVKInput>& source) {
    const Ref<RVKTouchInput> touch = source.As<RVKTouchInput>();
    // Sources of other kinds need no buttons.
    if (!touch) return;
    engine::Log::Info("RuvekTouchUI OnInputAdded");
    HandButtonsTo(*touch);
}

void RuvekTouchUI::OnInputDisabled(const Ref<RVKCharacterController>& /*hero*/, const Ref<RVKInput>& source) {
    const Ref<RVKTouchInput> touch = source.As<RVKTouchInput>();
    if (!touch) return;
    // Comes before the fields are cleared, while the source still knows which buttons it was lent.
    touch->UnregisterDelegates();
    touch->moveLeftButton = touch->moveRightButton = touch->jumpButton = nullptr;
}

void RuvekTouchUI::HandButtonsTo(RVKTouchInput& touch) const {
    touch.moveLeftButton = moveLeftButton;
    touch.moveRightButton = moveRightButton;
    touch.jumpButton = jumpButton;
    // Comes last, when all three fields are filled in.
    touch.RegisterDelegates();
}

}  // namespace Ruvek
