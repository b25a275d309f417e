/*
 * Asks StraightMove late in each frame whether the target is still away, then takes one step
 * toward it by that frame's time.
 */
#include "platforms/movers/move_to_position.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "platforms/core_platform.h"

namespace Ruvek {

RUVEK_REGISTER(MoveToPosition);

void MoveToPosition::Describe(engine::Type<MoveToPosition>& type) {
    type.Base<StraightMove>()
        .Field("onMovementStart", &MoveToPosition::onMovementStart)
        .Operation("SetSpeed", &MoveToPosition::SetSpeed)
        .Operation("SetTarget", &MoveToPosition::SetTarget);
}

void MoveToPosition::OnLateFrame() {
    const engine::Vec2 position = GetNode().Position2D();
    if (!KeepsGoing(position)) return;
    // KeepsGoing clears moving on arrival, so the event marks each departure and is not raised
    // again when the target changes midway.
    if (!std::exchange(moving, true)) onMovementStart();

    const engine::Vec2 next = StepFrom(position, engine::Clock::Delta());
    if (const auto platform = Get<CorePlatform>()) {
        platform->SetPosition(next);
    } else {
        GetNode().SetPosition(next);
    }
}

}  // namespace Ruvek
