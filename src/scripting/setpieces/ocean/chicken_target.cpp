/*
 * Moves a chicken along a list of stops, choosing the direction from which side of it the
 * character stands. Activate must come before SelectTarget can do anything, but MoveRight and
 * MoveLeft work without it.
 */
#include "scripting/setpieces/ocean/chicken_target.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "platforms/movers/move_to_position.h"

namespace Ruvek {

RUVEK_REGISTER(ChickenTarget);

void ChickenTarget::Describe(engine::Type<ChickenTarget>& type) {
    type.Field("chicken", &ChickenTarget::chicken)
        .Field("character", &ChickenTarget::character)
        .Field("targets", &ChickenTarget::targets)
        .Field("selectedIndex", &ChickenTarget::selectedIndex)
        .Field("lastFrame", &ChickenTarget::lastFrame)
        .Field("activated", &ChickenTarget::activated)
        .Operation("Activate", &ChickenTarget::Activate)
        .Operation("SelectTarget", &ChickenTarget::SelectTarget)
        .Operation("MoveRight", &ChickenTarget::MoveRight)
        .Operation("MoveLeft", &ChickenTarget::MoveLeft);
}

void ChickenTarget::Activate(engine::Collider& collider) {
    activated = true;
    character = collider.GetBody()->GetNode();
}

void ChickenTarget::SelectTarget() {
    if (!activated || chicken->moving) return;
    // Right means the next index, so the stops should be listed from left to right. An equal x
    // sends it left.
    chicken->GetNode().Position().x > character->Position().x ? MoveRight() : MoveLeft();
}

void ChickenTarget::Step(int stops) {
    // The frame is stored even if there turns out to be no stop that way.
    if (std::exchange(lastFrame, engine::Clock::Frame()) == engine::Clock::Frame()) return;
    // At either end the chicken keeps its target: from index 0, a step of -1 has no entry and
    // changes nothing.
    if (targets.HasIndex(selectedIndex + stops)) chicken->target = targets[selectedIndex += stops];
}

}  // namespace Ruvek
