// A jump is idle, then requested, then runs along its curve until that ends or the hero hits something.
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

/// A jump that still finds ground under the hero after this long is over.
constexpr float kLongestGroundedJump = 0.2f;

}  // namespace

// Contacts are settled first, so a jump that has ended isn't advanced, and a buffered press can
// start a new one in the same step. An ordinary press only sets the request here; its curve starts
// in the next step.
void RVKCharacterController::ResolveJump() {
    EndJumpOnContact();
    AcceptEarlyOrLatePress();
    if (_jumped) return AdvanceJump();

    _jumped = (isGrounded() || collisionState.wasGroundedLastFrame) && inputVelocity.y > 0;
    ClearJumpCourse();
    internalJumpPower = 1;
    if (!std::exchange(groundedTriggered, true)) onGrounded();
}

void RVKCharacterController::EndJumpOnContact() {
    if (isGrounded() && jumpedTime > kLongestGroundedJump) {
        ClearJumpCourse();
        _jumped = false;
    }
    // Contact in the first 0.15 s is ignored as part of take-off; a ceiling ends the jump at any
    // time.
    const bool landed = jumpedTime >= minUngroundedTime && collisionState.becameGroundedThisFrame;
    if (landed || collisionState.above) _jumped = false;
}

void RVKCharacterController::AcceptEarlyOrLatePress() {
    const float now = engine::Clock::PhysicsNow();
    if (isGrounded()) {
        // Pressed at 2.0 s and landed at 2.15 s, the jump happens; landed at 2.3 s, the press is
        // forgotten.
        if (std::exchange(delayedJump, false) && now - timeJumpPressed <= ungroundedJumpDelayTolerance) _jumped = true;
    } else if (inputVelocity.y > 0) {
        timeJumpPressed = now;
        delayedJump = true;
        if (collisionState.ungroundedTime <= groundedJumpDelayTolerance) _jumped = true;
    }
}

void RVKCharacterController::AdvanceJump() {
    if (jumpProgress == 0) {
        // Removes the vertical motion, so that an earlier fall doesn't weaken the jump.
        rigidbodyVelocity = FromBodyAxes({ToBodyAxes(rigidbodyVelocity).x, 0});
        onJumped();
        groundedTriggered = false;
    }
    // Tested before advancing, so the step that reaches 1 still pushes. Even a jumpDuration of 0
    // gives one push.
    if (jumpProgress == 1) {
        _jumped = false;
        ClearJumpCourse();
        internalJumpPower = 1;
        return;
    }
    jumpedTime += StepTime();
    jumpVelocity = jumpCurve.At(jumpProgress) * jumpPower * internalJumpPower;
    jumpProgress = jumpDuration > 0 ? engine::Clamp01(jumpedTime / jumpDuration) : 1;
    gravityScale = 0;
}

void RVKCharacterController::ClearJumpCourse() {
    jumpedTime = jumpProgress = jumpVelocity = 0;
}

void RVKCharacterController::ResetJump() {
    _jumped = delayedJump = inputChanged = false;
    jumpProgress = 0;
    internalJumpPower = 1;
    inputVelocity.y = rawInputVelocity.y = rawInputDirection.y = 0;
}

}  // namespace Ruvek
