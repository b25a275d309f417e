/*
 * Checks platforms whose way is laid down for them: an elevator on a spline, platforms held to a
 * track or an area, and a slider that moves its rider. Each test sets up a deck, asks for a motion
 * and runs a number of physics steps before it looks at the place. The path is 10 units long along
 * the x axis, and 50 steps make one second.
 */
#include "platforms/bounds/area_movement_bounds.h"
#include "platforms/bounds/spline_movement_bounds.h"
#include "platforms/guided/bounded_platform.h"
#include "platforms/guided/elevator_platform.h"
#include "platforms/guided/spline_animation.h"
#include "platforms/stepping_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using GuidedTest = SteppingTest;

TEST_F(GuidedTest, AnElevatorThatIsKnockedBackClimbsOnAndStopsExactlyAtItsEnd) {
    const auto lift = LoadDeck<ElevatorPlatform>(R"(ElevatorPlatform: {spline: /Path, moveOnAwake: true,
        onJumpBack: {call: Tally.Note, with: back}, onRestartMovement: {call: Tally.Note, with: again},
        onMovementComplete: {call: Tally.Note, with: top}})");
    Step(250);
    // After 250 steps the lift is at about 5, so a jump of 2 takes it back to 3.
    lift->JumpBack(2);
    lift->SetForwardSpeed(7);
    EXPECT_NEAR(HoldUntil(0, [&] { return !lift->movingBack; }), 1, 0.03f);
    EXPECT_NEAR(lift->positionX(), 3, 0.05f);
    Step(25);
    lift->ToggleMovement();
    Step(5);
    // At speed 7 the 25 steps, or 0.5 seconds, add 3.5 to the 3. The five steps after the toggle
    // add nothing, as the lift is paused.
    EXPECT_NEAR(lift->positionX(), 6.5f, 0.05f);
    lift->ToggleMovement();
    Step(50);
    // One more second at speed 7 would lead to 13.5, so the lift has to stop at the end of its
    // path.
    EXPECT_THAT(lift->position(), IsNear(Vec2(10, 0)));
    EXPECT_EQ(Tally::Take(), "back again top");
}

TEST_F(GuidedTest, OnATrackADragSlidesItThenItGlidesToRestUnlessAnAnimationHasIt) {
    const auto raft = LoadDeck<BoundedPlatform>(R"(SplineMovementBounds: {spline: /Path},
        BoundedPlatform: {bounds: ., decelerationRate: 0.01},
        SplineAnimation: {enabled: false, splineMovementBounds: ., boundedPlatform: ., progress: 0.8})");
    const auto drag = [&](int steps) {
        // Asks for a place a little further on before each step, as a finger would. The share of
        // 0.3 upwards must be lost on the flat track.
        for (int i = 0; i < steps; ++i, Step()) raft->SetPosition(raft->position() + Vec2(0.1f, 0.3f));
    };
    Step(50);
    drag(20);
    const float released = raft->positionX();
    EXPECT_GT(released, 0.8f);
    Step(100);
    // No requests come any more, so this way is the glide alone, and the velocity below must end
    // at exactly zero.
    EXPECT_GT(raft->positionX(), released + 0.2f);
    EXPECT_EQ(raft->positionY(), 0);
    EXPECT_EQ(raft->velocity(), Vec2());

    raft->moveByPercent(0.5f);
    Step(20);
    EXPECT_THAT(raft->position(), IsNear(Vec2(5, 0)));
    raft->Get<SplineAnimation>()->SetEnabled(true);
    drag(5);
    // The animation puts the raft at 0.8 of the path, which is 8, and the five drags do not move
    // it from there.
    EXPECT_THAT(raft->position(), IsNear(Vec2(8, 0)));
    raft->Get<SplineAnimation>()->SetEnabled(false);
    drag(5);
    EXPECT_GT(raft->positionX(), 8.1f);
}

TEST_F(GuidedTest, InAnAreaItIsLeftAloneUntilItWouldLeave) {
    Load(R"(
- {from: platforms/deck, components: {BoundedPlatform: {bounds: /Area, preserveVelocity: 1}}}
- {name: Area, layer: TouchColliders, components: {MeshDrawer: {material: materials/visuals/stroke}, AreaMovementBounds: {},
   PolygonCollider: {trigger: true, paths: [[[-2, -2], [2, -2], [2, 2], [-2, 2]]]}}})");
    // This scene is not made by LoadDeck(), so the deck is looked up by hand.
    deck = On<CorePlatform>("Deck");
    Step();
    deck->SetVelocity({3, 0});
    Step(20);
    // In 20 steps the deck covers 3 * 0.4 = 1.2, well short of the edge at 2, so its velocity must
    // be untouched.
    EXPECT_EQ(deck->velocity(), Vec2(3, 0));
    Step(200);
    // Unbounded, it would be past 13 by now. The tolerance lets it rest just inside the edge or
    // right on it.
    EXPECT_NEAR(deck->positionX(), 1.98f, 0.021f);
}

TEST_F(GuidedTest, ItKeepsToWhicheverBoundsItIsGiven) {
    const auto raft = LoadDeck<BoundedPlatform>(R"(SplineMovementBounds: {spline: /Path}, BoundedPlatform: {bounds: .},
        AreaMovementBounds: {}, PolygonCollider: {trigger: true, paths: [[[-5, -5], [5, -5], [5, 5], [-5, 5]]]})");
    const auto steer = [&](Vec2 place) {
        raft->SetPosition(place);
        Step(5);
        return raft->position();
    };
    Step();
    EXPECT_EQ(steer({1, 1}).y, 0);
    raft->bounds = raft->Get<AreaMovementBounds>();
    // The same goal now counts in full, because (1, 1) lies inside the area; on the track its y
    // was dropped. Going back to the track below must work just as well.
    EXPECT_THAT(steer({1, 1}), IsNear(Vec2(1, 1)));
    raft->bounds = raft->Get<SplineMovementBounds>();
    EXPECT_EQ(steer({2, 1}).y, 0);
}

TEST_F(GuidedTest, ASliderCarriesItsRiderAtItsOwnSpeed) {
    LoadDeck<CorePlatform>("SliderPlatform: {sliderSpeed: 2}");
    Spawn({-0.5f, 0.02f}, 0.1f);
    // The slider already moves the hero while it settles, so the way is measured from here.
    const Vec2 start = hero->position();
    Step(20);
    // 20 steps of 0.02 seconds at speed 2 make 0.8.
    EXPECT_THAT(hero->position() - start, IsNear(Vec2(0.8f, 0)));
}

}  // namespace
}  // namespace Ruvek
