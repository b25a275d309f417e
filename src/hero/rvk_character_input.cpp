// How commands reach the controller, and the sources that give them.
#include "engine/content/type.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "hero/input/player_input.h"
#include "hero/input/rvk_apple_tv_input.h"
#include "hero/input/rvk_game_pad_input.h"
#include "hero/input/rvk_keyboard_input.h"
#include "hero/input/rvk_touch_input.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

using engine::Ref;

// Gathers commands and manages the sources that give them. Commands write raw values and raise
// inputChanged; LatchInput later turns these into the inputVelocity and inputDirection that
// physics steps read. Sources live in rvkInput, and their moveable flags decide whether the player
// has control. When the number of pads changes, the whole set is rebuilt and the former control
// state is put back.
void RVKCharacterController::MoveHorizontal(float h) {
    inputChanged = true;
    rawInputVelocity.x = horizontalSpeed * h;
    rawInputDirection.x = engine::Sign(h);
}

void RVKCharacterController::Jump() {
    if (jumpedTime == 0) CommandJump();
}

void RVKCharacterController::Jump(float power) {
    internalJumpPower = power;
    if (!isGrounded()) return;
    CommandJump();
    // Starts the jump in the next step, without waiting for the latch.
    _jumped = true;
}

void RVKCharacterController::CommandJump() {
    inputChanged = true;
    rawInputVelocity.y = jumpPower;
    rawInputDirection.y = 1;
}

void RVKCharacterController::Fall() {
    // A repeated call must not restart fallProgress, or the drop would be prolonged.
    if (isFallingThruPlatform) return;
    inputChanged = true;
    isFallingThruPlatform = true;
    fallProgress = 0;
}

void RVKCharacterController::FrameReset() {
    // Commands given after the first reset of a frame survive further calls in that frame.
    if (lastResetedFrame == engine::Clock::Frame()) return;
    lastResetedFrame = engine::Clock::Frame();
    inputVelocity = rawInputVelocity = {};
}

void RVKCharacterController::LatchInput() {
    inputVelocity = {};
    // Without a new command the velocity falls to zero but inputDirection stays, so letting go
    // doesn't count as a turn.
    if (std::exchange(inputChanged, false)) {
        // Under upward gravity the hero stands upside down, and a horizontal command of 3 becomes
        // -3.
        const engine::Vec2 mirror(gravityNormal.y < 0 ? -1 : 1, 1);
        inputDirection = rawInputDirection * mirror;
        inputVelocity = rawInputVelocity * mirror;
    }
    rawInputVelocity = {};
}

bool RVKCharacterController::inputControled() const {
    return std::ranges::any_of(rvkInput, [](const Ref<RVKInput>& input) { return input && input->moveable; });
}

void RVKCharacterController::SetInputControled(bool value) {
    for (const Ref<RVKInput>& input : rvkInput) {
        if (input) input->moveable = value;
    }
}

Ref<RVKInput> RVKCharacterController::AddInput(Ref<RVKInput> input) {
    if (!input || rvkInput.Contains(input)) return input;
    rvkInput.push_back(input);
    input->characterController = this;
    input->Activate();
    return input;
}

Ref<RVKInput> RVKCharacterController::RemoveInput(Ref<RVKInput> input) {
    if (!input || !rvkInput.Remove(input)) return input;
    // Deactivated while it still knows its controller, and destroyed last.
    input->Deactivate();
    input->characterController = nullptr;
    engine::Destroy(input);
    return input;
}

void RVKCharacterController::RemoveAllInputs() {
    // Walks a copy, because RemoveInput takes entries out of rvkInput. Null entries, which it
    // skips, go with the clear.
    for (const Ref<RVKInput>& input : engine::List<Ref<RVKInput>>(rvkInput)) RemoveInput(input);
    rvkInput.clear();
}

void RVKCharacterController::UpdateJoysticks() {
    const int count = PlayerInput::Get().joystickCount();
    if (std::exchange(joystickCount, count) == count) return;
    // Plugging a pad in must not hand over control in the middle of a cutscene or a death.
    const bool controlled = rvkInput.empty() || inputControled();
    UpdatePlayerInput();
    SetInputControled(controlled);
}

void RVKCharacterController::UpdatePlayerInput() {
    RemoveAllInputs();
    engine::Node& node = GetNode();
    const engine::Device& device = engine::Device::Current();
    if (PlayerInput::Get().joystickCount() > 0) {
        AddInput(node.Add<RVKGamePadInput>());
        return;
    }
    AddInput(node.Add<RVKTouchInput>());
    if (device.IsDesktop()) AddInput(node.Add<RVKKeyboardInput>());
    if (device.platform == engine::Platform::TvOS) AddInput(node.Add<RVKAppleTVInput>());
}

}  // namespace Ruvek
