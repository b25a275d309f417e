/*
 * Walks the hero while a move button is held, and sends on the jumps that the jump button's events
 * have left in two flags. Activation does not attach to the jump button: `RegisterDelegates` must
 * be called once `jumpButton` is set.
 */
#include "hero/input/rvk_touch_input.h"

#include "engine/content/type.h"
#include "hero/input/rvk_input_button.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(RVKTouchInput);

void RVKTouchInput::Describe(engine::Type<RVKTouchInput>& type) {
    type.Base<RVKInput>();
}

void RVKTouchInput::Activate() {
    type = RVKInputType::TOUCH;
    RVKInput::Activate();
}

void RVKTouchInput::Deactivate() {
    UnregisterDelegates();
    RVKInput::Deactivate();
}

void RVKTouchInput::RegisterDelegates() {
    if (!jumpButton) return;
    // Clearing first keeps a single listener on each event, however often this is called.
    UnregisterDelegates();
    jumpButton->OnPointerDownHandler.Listen(this, &RVKTouchInput::OnPointerDownHandler);
    jumpButton->OnPointerUpHandler.Listen(this, &RVKTouchInput::OnPointerUpHandler);
}

void RVKTouchInput::UnregisterDelegates() {
    if (!jumpButton) return;
    jumpButton->OnPointerDownHandler.ForgetAll();
    jumpButton->OnPointerUpHandler.ForgetAll();
}

void RVKTouchInput::OnFrame() {
    if (!DrivesHero()) return;
    if (moveLeftButton && moveLeftButton->holdingInput) characterController->MoveHorizontal(-1);
    if (moveRightButton && moveRightButton->holdingInput) characterController->MoveHorizontal(1);
    // Reading a flag also clears it, so a press is sent once. A tap that begins and ends between
    // two frames still sends both, the press first.
    SendJump(std::exchange(jump, false), std::exchange(jumpReleased, false));
    // The remote's cursor may have left the dog faded.
    FadeHero(1);
}

}  // namespace Ruvek
