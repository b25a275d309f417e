/*
 * Steers a platform by adding to its velocity on each physics step. During a hold, the frame hook
 * turns the pointer's screen position into a world point and the physics step pulls toward it;
 * otherwise the riders' walking gives the push. The frame hook rests between holds, so
 * `OnBeginDrag` has to wake it when a hold begins.
 */
#include "platforms/swings/swing_controller.h"

#include "engine/content/type.h"
#include "hero/input/touch_2d_raycaster.h"
#include "hero/rvk_character_controller.h"
#include "platforms/one_way_platform.h"

namespace Ruvek {

using engine::Vec2;

RUVEK_REGISTER(SwingController);

void SwingController::Describe(engine::Type<SwingController>& type) {
    type.Field("platform", &SwingController::platform)
        .Field("walkForce", &SwingController::walkForce)
        .Field("force", &SwingController::force)
        .Field("clampForce", &SwingController::clampForce)
        .Field("moveable", &SwingController::moveable);
}

void SwingController::OnBeginDrag(const engine::Pointer& pointer) {
    if (hold.Begin(pointer, moveable)) Wake(engine::Hook::Frame);
}

void SwingController::OnFrame() {
    // Only a hold has anything to follow.
    if (!hold.IsHeld()) return Rest(engine::Hook::Frame);
    worldPosition = Vec2(Touch2DRaycaster::ScreenToWorld(hold.Position(), GetNode()));
}

void SwingController::OnPhysicsStep() {
    const Vec2 direction = worldPosition - platform->position();
    const Vec2 push = hold.IsHeld() ? PullVelocity(direction, force, clampForce) : WalkPush();
    platform->SetVelocity(platform->velocity() + push);
}

// Riders add up, so two who walk opposite ways at the same speed cancel out. Empty entries in the
// list are skipped.
Vec2 SwingController::WalkPush() const {
    Vec2 push;
    for (const auto& rider : platform->characters) {
        if (rider) push.x += rider->inputVelocity.x * walkForce;
    }
    return push;
}

}  // namespace Ruvek
