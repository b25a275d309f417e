/*
 * Tests trigger zones that report who comes and goes, a trigger that throws the hero back, and one
 * that raises events at start-up. For the zone, colliders are moved between the origin, where it
 * lies, and a parking place at (9, 0). The events noted on the way come back as one string, in
 * which the order matters: becoming occupied is told before entering, and becoming free before
 * leaving.
 */
#include "engine/physics/collider.h"
#include "hero/walking_test.h"
#include "scripting/triggers/collision_trigger.h"
#include "scripting/triggers/damage_trigger.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using engine::Vec2;

// Cat has a tag but no layer of its own, Box a layer but no tag, so the filters can tell them
// apart.
class CollisionTriggerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Load(R"(
- name: Zone
  components:
    CircleCollider: {trigger: true}
    CollisionTrigger:
      onTriggerEnter: {call: Tally.Note, with: enter}
      onTriggerExit: {call: Tally.Note, with: exit}
      onBeginBeingOccupied: {call: Tally.Note, with: taken}
      onStopBeingOccupied: {call: Tally.Note, with: free}
- {name: Cat, tag: Pet, position: [9, 0], components: {Body: {motion: Kinematic}, CircleCollider: {}}}
- {name: Box, layer: Ground, position: [9, 0], components: {Body: {motion: Kinematic}, CircleCollider: {}}})");
        zone = On<CollisionTrigger>("Zone");
    }

    // Frames have to pass before the physics reports the overlap. Taking the tally here also means
    // that each move starts from an empty one.
    std::string Move(std::string_view name, Vec2 place) {
        NodeNamed(name).SetPosition(place);
        RunFrames(2);
        return Tally::Take();
    }
    std::string Enter(std::string_view name) { return Move(name, {}); }
    std::string Leave(std::string_view name) { return Move(name, {9, 0}); }
    std::string Visit(std::string_view name) {
        // Kept in its own variable because C++ does not fix which operand of + is evaluated first,
        // and leaving must not come before entering.
        const std::string entering = Enter(name);
        return entering + Leave(name);
    }

    engine::Ref<CollisionTrigger> zone;
};

TEST_F(CollisionTriggerTest, IsOccupiedFromTheFirstToComeToTheLastToGo) {
    EXPECT_EQ(Enter("Cat"), "taken enter");
    EXPECT_EQ(Enter("Box"), "enter");
    EXPECT_EQ(Leave("Cat"), "exit");
    EXPECT_TRUE(zone->occupied());
    EXPECT_EQ(Leave("Box"), "free exit");
    EXPECT_FALSE(zone->occupied());
}

TEST_F(CollisionTriggerTest, EveryFilterMustApprove) {
    // One matching tag is enough. Box has none and is refused.
    zone->approveTags = {"Wild", "Pet"};
    EXPECT_EQ(Visit("Box"), "");
    EXPECT_NE(Visit("Cat"), "");
    // Now both kinds of filter apply: Cat passes by its tag but fails by its layer.
    zone->approveLayers = engine::LayerMask::Of(engine::FindLayer("Ground"));
    EXPECT_EQ(Visit("Cat"), "");
    // An empty list filters nothing, so from here the layer and the list of colliders decide.
    zone->approveTags.clear();
    zone->approveColliders = {On<engine::Collider>("Cat")};
    EXPECT_EQ(Visit("Box"), "");
    zone->approveColliders.push_back(On<engine::Collider>("Box"));
    EXPECT_NE(Visit("Box"), "");
}

TEST_F(CollisionTriggerTest, OneColliderHoldsTheZoneUntilItLeavesOrIsDestroyed) {
    zone->m_JustOneColliderIsAllowed = true;
    EXPECT_EQ(Enter("Cat"), "taken enter");
    EXPECT_EQ(Visit("Box"), "");
    engine::DestroyNow(NodeNamed("Cat"));
    // Destroying the holder raises no event, and the zone still calls itself occupied. The next
    // collider to enter takes it over, with a fresh "taken".
    EXPECT_TRUE(zone->occupied());
    EXPECT_EQ(Enter("Box"), "taken enter");
    EXPECT_EQ(Leave("Box"), "free exit");
}

TEST_F(CollisionTriggerTest, DisablingItselfFreezesItsList) {
    zone->setDisableTriggerOnEnter(true);
    EXPECT_EQ(Enter("Cat"), "taken enter");
    // The zone switched itself off when Cat entered, so it does not see Cat leave and keeps it in
    // the list.
    EXPECT_EQ(Leave("Cat"), "");
    EXPECT_TRUE(zone->occupied());

    zone->setDisableTriggerOnEnter(false);
    zone->setDisableTriggerOnExit(true);
    zone->SetEnabled(true);
    // Cat is still listed, so the zone was never free and "taken" is not repeated. Nor is Cat
    // listed twice: one exit empties the zone.
    EXPECT_EQ(Enter("Cat"), "enter");
    EXPECT_EQ(Leave("Cat"), "free exit");
    EXPECT_FALSE(zone->IsEnabled());
}

using DamageTriggerTest = WalkingTest;

TEST_F(DamageTriggerTest, ThrowsTheHeroBackButNotForAnotherCollider) {
    LoadFloor();
    Spawn();
    Load(R"(
- {name: Thorn, position: [2, 0], components: {RectCollider: {size: [1, 3]}, DamageTrigger: {}}}
- {name: Stone, position: [2, 2.5], components: {Body: {}, CircleCollider: {}}})");
    On<DamageTrigger>("Thorn")->characterController = hero;
    const Vec2 rest = hero->position();
    // Gives the stone time to drop onto the thorn, whose top is at y = 1.5, while the hero stands
    // still.
    Hold(0, 1);
    EXPECT_EQ(hero->position(), rest);

    HoldUntil(1, [&] { return hero->position().x > 1.2f; });
    // The hero is still being steered to the right, so only the thorn, whose left edge is at x =
    // 1.5, can bring x back below 0.9.
    HoldUntil(1, [&] { return hero->position().x < 0.9f; });
}

using AwakeTriggerTest = EngineTest;

TEST_F(AwakeTriggerTest, RaisesOneEventOnWakingAndOneBeforeTheFirstFrame) {
    Load(
        "{name: A, components: {AwakeTrigger: {onAwake: {call: Tally.Note, with: awake}, "
        "onStart: {call: Tally.Note, with: start}}}}");
    // Raised during Load, before any frame has run.
    EXPECT_EQ(Tally::Take(), "awake");
    RunFrames(2);
    EXPECT_EQ(Tally::Take(), "start");
}

}  // namespace
}  // namespace Ruvek
