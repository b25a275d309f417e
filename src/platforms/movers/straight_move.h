#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// For a mover that heads straight for a node at a steady speed.
class StraightMove {
public:
    static void Describe(engine::Type<StraightMove>& type);

    engine::Ref<engine::Node> target;
    float speed = 1;
    bool moving = false;
    /// Either keeps that coordinate as it is, so the target may never be reached. Both together block nothing.
    bool blockHorizontalMovement = false;
    bool blockVerticalMovement = false;
    engine::Event<> onTargetReached;

protected:
    /// Whether there is still a way to go from `position`. If not, the travel ends here.
    bool KeepsGoing(engine::Vec2 position);
    engine::Vec2 StepFrom(engine::Vec2 position, float seconds) const;
};

}  // namespace Ruvek
