#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Where a dragged thing may go. Its user passes every wanted position through here and moves to the answer.
/// All points are in the world.
class AbstractMovementBounds : public engine::Component {
public:
    static void Describe(engine::Type<AbstractMovementBounds>& type);

    /// Where a thing that was placed at `position` begins.
    virtual engine::Vec2 StartPosition(engine::Vec2 position) = 0;
    /// Where a drag ends.
    virtual engine::Vec2 MovePoint(engine::Vec2 from, engine::Vec2 to) = 0;
    /// Where a free motion ends; `velocity` is the whole displacement.
    virtual engine::Vec2 Advance(engine::Vec2 velocity, engine::Vec2 lastPosition) = 0;
    virtual bool OverlapPoint(engine::Vec2 /*point*/) const { return true; }

    // For as long as the thing is held.
    virtual void ShowBounds() {}
    virtual void HideBounds() {}
};

}  // namespace Ruvek
