#pragma once

#include "platforms/movers/straight_move.h"

namespace Ruvek {

/// Moves its node after its target, late in each frame. A node with a `CorePlatform` is moved through that.
class MoveToPosition : public engine::Component, public StraightMove {
public:
    static void Describe(engine::Type<MoveToPosition>& type);

    void SetSpeed(float value) { speed = value; }
    void SetTarget(engine::Ref<engine::Node> value) { target = value; }

    engine::Event<> onMovementStart;

private:
    void OnLateFrame() override;
};

}  // namespace Ruvek
