#pragma once

#include "engine/ui/events/pointer.h"

namespace Ruvek {

/// The one pointer that holds a thing; all others are ignored until it lets go. The owner passes its pointer events on,
/// acts on those that count (true), and calls `Clear` when it is disabled.
class PointerHold {
public:
    /// Counts for a finger, the left button or the cursor, if the thing is `moveable` and free.
    bool Begin(const engine::Pointer& pointer, bool moveable);
    /// Counts for the holder, if the thing is still `moveable`.
    bool Follow(const engine::Pointer& pointer, bool moveable);
    /// Always counts for the holder, or a thing that was locked in mid-drag would be held for good.
    bool End(const engine::Pointer& pointer);
    void Clear() { pointerId = engine::Pointer::kNoId; }

    bool IsHeld() const { return pointerId != engine::Pointer::kNoId; }
    /// In screen pixels, as of the last event that counted.
    engine::Vec2 Position() const { return position; }

private:
    int pointerId = engine::Pointer::kNoId;
    engine::Vec2 position;
};

/// The velocity with which a held thing is pulled along `direction`: on each axis `force` times the distance, capped.
engine::Vec2 PullVelocity(engine::Vec2 direction, engine::Vec2 force, float clampForce);

}  // namespace Ruvek
