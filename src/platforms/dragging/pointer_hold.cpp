/*
 * Accepts or rejects pointer events by comparing their id with the stored one, and turns a drag
 * offset into a capped velocity.
 */
#include "platforms/dragging/pointer_hold.h"

namespace Ruvek {

using engine::Vec2;

bool PointerHold::Begin(const engine::Pointer& pointer, bool moveable) {
    if (!moveable || !pointer.IsPrimary() || IsHeld()) return false;
    pointerId = pointer.id;
    position = pointer.position;
    return true;
}

bool PointerHold::Follow(const engine::Pointer& pointer, bool moveable) {
    if (!moveable || pointer.id != pointerId) return false;
    position = pointer.position;
    return true;
}

bool PointerHold::End(const engine::Pointer& pointer) {
    if (!Follow(pointer, true)) return false;
    Clear();
    return true;
}

Vec2 PullVelocity(Vec2 direction, Vec2 force, float clampForce) {
    const float distance = engine::Length(direction);
    const auto speed = [&](float gain) { return engine::Clamp(gain * distance, -clampForce, clampForce); };
    // The cap falls on the speed, before the direction scales it: offset (3, 4), force 2 on both
    // axes and cap 6 give 10, cut to 6, and so (3.6, 4.8).
    return engine::Normalized(direction) * Vec2(speed(force.x), speed(force.y));
}

}  // namespace Ruvek
