#include "platforms/rotation/rotate_ui.h"

#include "engine/content/type.h"
#include "engine/platform/device.h"
#include "engine/scene/clock.h"
#include "hero/input/player_input.h"

namespace Ruvek {
namespace {

/// From the last frame's turn to the spin, in degrees a second, that the release leaves.
constexpr float kFlingGain = 10;
constexpr float kPadStep = 45;

/// A remote's touch surface does not point at the screen, so on a television box its arrows step the dial as a pad's
/// do.
bool StepsByButtons() {
    return PlayerInput::hasGamePad() || engine::Device::Current().platform == engine::Platform::TvOS;
}

}  // namespace

RUVEK_REGISTER(RotateUI);

void RotateUI::Describe(engine::Type<RotateUI>& type) {
    type.Base<FingerRotator>();
}

void RotateUI::OnEndDrag(const engine::Pointer& pointer) {
    if (LetGo(pointer)) velocity *= kFlingGain;
}

void RotateUI::OnFrame() {
    if (StepsByButtons()) {
        StepByPad();
    } else if (FollowsFinger()) {
        FollowFinger();
    } else {
        SpinFreely();
    }
    if (const float angle = directionAngle - initialAngle; angle != _rotation) TurnTo(angle);
    GetNode().SetAngle(_rotation);
}

void RotateUI::FollowFinger() {
    const float most = rotationHoldingSpeed * engine::Clock::RealDelta();
    velocity = TakeFingerTurn();
    directionAngle += engine::Clamp(velocity, -most, most);
}

void RotateUI::SpinFreely() {
    const float seconds = engine::Clock::RealDelta();
    velocity *= std::pow(decelerationRate, seconds);
    if (std::abs(velocity) < kLeastSpeed) velocity = 0;
    if (Snaps()) velocity -= std::remainder(directionAngle, snapAngle) * snapDampening;
    directionAngle += velocity * seconds;
}

void RotateUI::StepByPad() {
    if (tweener->isPlaying()) return;
    // Not `_rotation`, which has yet to catch up with the last step's end.
    const float angle = directionAngle - initialAngle;
    const InputPlayer player = PlayerInput::Get();
    if (player.IsHeld(PlayerInput::SelectHorizontal) && maxAngle > angle + kPadStep) {
        RotateTo(angle + kPadStep);
    } else if (player.IsNegativeHeld(PlayerInput::SelectHorizontal) && minAngle < angle - kPadStep) {
        RotateTo(angle - kPadStep);
    }
}

void RotateUI::TurnTo(float angle) {
    const bool below = IsBelowLimit(angle);
    const bool above = IsAboveLimit(angle);
    if (below || above) {
        angle = ClampToLimits(angle);
        directionAngle = angle + initialAngle;
        velocity = 0;
    }
    if (!std::exchange(blockMinTrigger, below) && below) minAngleReached(minAngle);
    if (!std::exchange(blockMaxTrigger, above) && above) maxAngleReached(maxAngle);
    ChangeAngle(angle);
}

}  // namespace Ruvek
