/*
 * Does the arithmetic of a straight move for movers that apply the position themselves: they ask
 * KeepsGoing first, then use what StepFrom returns.
 */
#include "platforms/movers/straight_move.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void StraightMove::Describe(engine::Type<StraightMove>& type) {
    type.Field("target", &StraightMove::target)
        .Field("speed", &StraightMove::speed)
        .Field("moving", &StraightMove::moving)
        .Field("blockHorizontalMovement", &StraightMove::blockHorizontalMovement)
        .Field("blockVerticalMovement", &StraightMove::blockVerticalMovement)
        .Field("onTargetReached", &StraightMove::onTargetReached);
}

bool StraightMove::KeepsGoing(Vec2 position) {
    if (target && engine::Distance(position, target->Position2D()) >= kArrivalDistance) return true;
    // The check of moving keeps a mover that stands at its target from raising the event again.
    if (target && moving) onTargetReached();
    moving = false;
    return false;
}

Vec2 StraightMove::StepFrom(Vec2 position, float seconds) const {
    if (!target) return position;
    const Vec2 next = engine::MoveToward(position, target->Position2D(), speed * seconds);
    // A step of 1 from (0, 0) toward (3, 4) is (0.6, 0.8); with only horizontal movement blocked
    // it becomes (0, 0.8), which covers less ground.
    if (blockHorizontalMovement == blockVerticalMovement) return next;
    return blockHorizontalMovement ? Vec2(position.x, next.y) : Vec2(next.x, position.y);
}

}  // namespace Ruvek
