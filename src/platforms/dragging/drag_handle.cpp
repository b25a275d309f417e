/*
 * Turns a held pointer into a drag point in the world, and that point into position requests for a
 * platform. The start of a drag wakes the hooks and places the point; a subclass then calls
 * `TrackPointer` and `Pull`, the second of which works from what the first left behind.
 */
#include "platforms/dragging/drag_handle.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"
#include "engine/scene/clock.h"
#include "hero/input/touch_2d_raycaster.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kGravityShare = 0.05f;

}  // namespace

RUVEK_REGISTER(DragHandle);

void DragHandle::Describe(engine::Type<DragHandle>& type) {
    type.Field("platform", &DragHandle::platform)
        .Field("force", &DragHandle::force)
        .Field("clampForce", &DragHandle::clampForce)
        .Field("moveable", &DragHandle::moveable)
        .Field("dragRelative", &DragHandle::dragRelative)
        .Field("gravityScale", &DragHandle::gravityScale);
}

void DragHandle::OnBeginDrag(const engine::Pointer& pointer) {
    if (!hold.Begin(pointer, moveable)) return;
    // Those of a subclass that rest while nothing holds it.
    Wake(engine::Hook::Frame);
    Wake(engine::Hook::PhysicsStep);
    // The point of the last drag is still there; without a fresh one, the first tracking would
    // take the way from it for speed.
    worldDragPosition = PointerInWorld({});
    worldVelocity = {};
    DragBegan();
}

void DragHandle::OnEndDrag(const engine::Pointer& pointer) {
    if (!hold.End(pointer)) return;
    worldVelocity = {};
    DragEnded();
}

void DragHandle::TrackPointer(Vec2 shift) {
    const Vec2 worldDragLastPosition = std::exchange(worldDragPosition, PointerInWorld(shift));
    const float seconds = engine::Clock::Delta();
    // Moving 0.3 units in 0.02 seconds makes 15 units a second. A frame of no length gives zero
    // instead of a division by zero.
    worldVelocity = seconds == 0 ? Vec2() : (worldDragPosition - worldDragLastPosition) / seconds;
}

void DragHandle::Pull() {
    const Vec2 platformPosition = platform->position();
    const Vec2 direction = dragRelative ? worldVelocity : worldDragPosition - platformPosition;
    // With gravity of (0, -10) and a scale of 1 this is (0, -0.5). It is added after the cap, so
    // the total may exceed `clampForce`.
    const Vec2 sag = engine::Physics::Gravity() * gravityScale * kGravityShare;
    const Vec2 velocity = PullVelocity(direction, force, clampForce) + sag;
    platform->SetPosition(platformPosition + velocity * engine::Clock::kPhysicsStep);
}

Vec2 DragHandle::PointerInWorld(Vec2 shift) const {
    return Vec2(Touch2DRaycaster::ScreenToWorld(hold.Position() + shift, GetNode()));
}

}  // namespace Ruvek
