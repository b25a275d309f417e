/*
 * Steers a turtle by a list of floating coconuts and replaces the coconuts it eats. CocosWater
 * adds a good coconut to `coconuts`, and OnFrame sends the platform to `target` while that list
 * has entries and back to a halt once it is empty. AddToMouth stops an arriving coconut and eats
 * it if it is good; a bad one waits in `mouth` until EatAllInMouth finds it good or something else
 * removes it. Removal goes through RespawnCocos, which clears both lists, so eating the last
 * floating coconut is also what stops the turtle.
 */
#include "scripting/setpieces/ocean/ocean_turtle.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sounds.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "platforms/core_platform.h"
#include "platforms/movers/move_platform_to_position.h"
#include "scripting/conditions/condition.h"
#include "scripting/spawning/spawnable.h"
#include "scripting/spawning/spawner.h"

namespace Ruvek {
namespace {

// Goodness is read afresh from the Condition on each call, so a coconut can turn good while it
// lies in the mouth. Callers must first make sure that there is a Condition, as IsCocos does.
bool IsGood(const Spawnable& cocos) {
    return cocos.Get<Condition>()->completed;
}

}  // namespace

RUVEK_REGISTER(OceanTurtle);
RUVEK_REGISTER(OceanTurtleCoconut);

void OceanTurtle::Describe(engine::Type<OceanTurtle>& type) {
    type.Field("moveToPosition", &OceanTurtle::moveToPosition)
        .Field("coconutSpeed", &OceanTurtle::coconutSpeed)
        .Field("target", &OceanTurtle::target)
        .Field("coconuts", &OceanTurtle::coconuts)
        .Field("mouth", &OceanTurtle::mouth)
        .Operation("TurtleMove", &OceanTurtle::TurtleMove)
        .Operation("TurtleStop", &OceanTurtle::TurtleStop)
        .Operation("IsCocos", &OceanTurtle::IsCocos)
        .Operation("CocosWater", &OceanTurtle::CocosWater)
        .Operation("AddToMouth", &OceanTurtle::AddToMouth)
        .Operation("CocosEat", &OceanTurtle::CocosEat)
        .Operation("EatAllInMouth", &OceanTurtle::EatAllInMouth)
        .Operation("CocosDestroy", &OceanTurtle::CocosDestroy)
        .Operation("CocosTrigger", &OceanTurtle::CocosTrigger)
        .Operation("RespawnCocos", &OceanTurtle::RespawnCocos);
}

void OceanTurtleCoconut::Describe(engine::Type<OceanTurtleCoconut>& type) {
    type.Field("audioClipWater", &OceanTurtleCoconut::audioClipWater)
        .Field("onFallInWater", &OceanTurtleCoconut::onFallInWater)
        .Operation("FallInWater", &OceanTurtleCoconut::FallInWater);
}

void OceanTurtle::OnFrame() {
    if (moveToPosition->canMove) {
        // The `moving` checks keep the target from being set again on frames where the platform
        // already does what the list asks for.
        if (!coconuts.empty() && !moveToPosition->moving) TurtleMove();
        if (coconuts.empty() && moveToPosition->moving) TurtleStop();
    }
    // Drops coconuts that were destroyed without passing through RespawnCocos. As this runs after
    // the checks above, a list holding only such an entry still counts as filled for this frame,
    // and the turtle stops on the next.
    std::erase(coconuts, nullptr);
}

void OceanTurtle::TurtleMove() {
    moveToPosition->target = target;
}

void OceanTurtle::TurtleStop() {
    // The turtle's own node becomes the destination, which leaves no distance to swim.
    moveToPosition->target = GetNode();
}

bool OceanTurtle::IsCocos(const engine::Collider& collider) {
    return collider.GetOnBody<Spawnable>() && collider.GetOnBody<Condition>() && collider.GetOnBody<CorePlatform>();
}

void OceanTurtle::CocosWater(engine::Collider& collider) {
    // While the platform may not move, the coconut is ignored altogether: no splash, no new
    // parent, no entry in the list.
    if (!moveToPosition->canMove || !IsCocos(collider)) return;
    const auto cocos = collider.GetOnBody<Spawnable>();
    cocos->Get<OceanTurtleCoconut>()->FallInWater();
    cocos->GetNode().SetParent(GetNode().Parent());
    // Good and bad coconuts both splash and change parent; only a good one goes on to float and to
    // draw the turtle.
    if (!IsGood(*cocos)) return;
    cocos->Get<engine::Body>()->gravityScale = 0;
    // The drift is along x alone, so the sign of `coconutSpeed` picks the side it floats to.
    cocos->Get<CorePlatform>()->SetVelocity({coconutSpeed, 0});
    coconuts.push_back(cocos);
}

void OceanTurtle::AddToMouth(engine::Collider& collider) {
    if (!moveToPosition->canMove || !IsCocos(collider)) return;
    collider.GetOnBody<CorePlatform>()->SetVelocity({});
    // It must be in the mouth before CocosEat runs, because eating it takes it out again. In the
    // other order an eaten coconut would stay listed.
    mouth.push_back(collider.GetOnBody<Spawnable>());
    CocosEat(collider);
}

void OceanTurtle::CocosEat(engine::Collider& collider) {
    if (IsCocos(collider) && IsGood(*collider.GetOnBody<Spawnable>())) CocosDestroy(collider);
}

void OceanTurtle::EatAllInMouth() {
    std::erase(mouth, nullptr);
    // Walks a copy, since RespawnCocos erases from `mouth`. The Contains check skips entries that
    // went in the meantime: with A, A, B in the mouth and A good, the first A erases both, and the
    // second is passed over and not respawned twice.
    for (const auto& cocos : engine::List<engine::Ref<Spawnable>>(mouth)) {
        if (mouth.Contains(cocos) && IsGood(*cocos)) RespawnCocos(cocos);
    }
}

void OceanTurtle::CocosDestroy(engine::Collider& collider) {
    if (IsCocos(collider)) RespawnCocos(collider.GetOnBody<Spawnable>());
}

void OceanTurtle::CocosTrigger(engine::Ref<Spawnable> cocos) {
    if (cocos && !IsGood(*cocos)) RespawnCocos(cocos);
}

// The reference is taken by value, so erasing the list entry it came from cannot pull it away
// before the last line.
void OceanTurtle::RespawnCocos(engine::Ref<Spawnable> cocos) {
    if (!cocos) return;
    // A pooled coconut lives on, and must not be eaten again wherever it is by then.
    std::erase(mouth, cocos);
    std::erase(coconuts, cocos);
    // The replacement comes first, while the old coconut is still switched on. A pool looks for a
    // copy that is switched off, so it cannot hand the same one straight back.
    cocos->spawner->Spawn();
    cocos->Destroy();
}

void OceanTurtleCoconut::FallInWater() {
    engine::Sounds::PlayAt(audioClipWater, GetNode().Position2D(), "Objects");
    onFallInWater();
}

}  // namespace Ruvek
