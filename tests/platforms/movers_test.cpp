/*
 * Drives platform movers through whole rides on a known path and checks where they end up and
 * which events they note in the Tally. LoadMover builds a deck from YAML for the spline movers,
 * while other tests load their own component set or scene. Time passes only through Step,
 * HoldUntil and Spawn, so positions are compared after a fixed amount of movement. Tally::Take is
 * called at the points where a test wants to tell the events so far from those that follow.
 */
#include "engine/render/camera.h"
#include "platforms/movers/following_object.h"
#include "platforms/movers/move_platform_to_position.h"
#include "platforms/movers/move_to_viewport_position.h"
#include "platforms/movers/moving_npc.h"
#include "platforms/movers/moving_object.h"
#include "platforms/movers/moving_platform.h"
#include "platforms/stepping_test.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class MoversTest : public SteppingTest {
protected:
    // Builds a mover that starts at once and notes its laps as "repeated" and its end as
    // "finished". A MovingPlatform moves the deck it sits on; every other type moves the separate
    // node /Line, so tests must read the position from the right node. The doubled braces are
    // literal YAML braces for fmt, and `fields` must be a comma-separated list without a trailing
    // comma.
    engine::Ref<MovingAbstract> LoadMover(std::string_view type, std::string_view fields,
                                          std::string_view wrap = "Once") {
        return LoadDeck<MovingAbstract>(
            fmt::format(R"(CorePlatform: {{}}, {}: {{spline: /Path, moveOnAwake: true, {}, {},
            onMovementRepeated: {{call: Tally.Note, with: repeated}},
            onMovementFinished: {{call: Tally.Note, with: finished}}}})",
                        type, type == "MovingPlatform" ? "targetPlatform: ." : "targetTransform: /Line", fields),
            wrap);
    }
};

// The path is ten units long and the start is at its middle, so the first wrap comes after 5
// units, the second after 15 and a third only after 25. The 100 steps must fall between the last
// two, in either direction.
TEST_F(MoversTest, ARepeatingSplineWrapsOnceALapEitherWay) {
    for (const char* type : {"MovingPlatform", "MovingObject"}) {
        for (const float speed : {9.f, -9.f}) {
            SCOPED_TRACE(fmt::format("{} {}", type, speed));
            const auto mover = LoadMover(type, fmt::format("speed: {}, startPercentOffset: 0.5", speed), "Repeat");
            Step(100);
            EXPECT_EQ(Tally::Take(), "repeated repeated");
            // Stopped so that it notes no further laps while the next combination is being
            // measured.
            mover->DeactivateMovement();
        }
    }
}

// Tells resuming from restarting: activation carries on from where the mover stopped, while
// MovementRestart goes back to the beginning of the path.
TEST_F(MoversTest, AStoppedMoverSetsOffAgainWhenActivatedOrRestarted) {
    for (const std::string_view type : {"MovingPlatform", "MovingObject"}) {
        SCOPED_TRACE(type);
        const auto mover = LoadMover(type, "speed: 1");
        const auto object = mover.As<MovingObject>();
        // The cast yields null for a platform, which moves its own node; an object moves its
        // targetTransform instead.
        engine::Node& moved = object ? *object->targetTransform : mover->GetNode();
        Step(10);
        mover->DeactivateMovement();
        const float stopped = moved.Position().x;
        Step(10);
        EXPECT_EQ(moved.Position().x, stopped);
        mover->ActivateMovement();
        Step(30);
        const float further = moved.Position().x;
        EXPECT_GT(further, stopped + 0.5f);
        mover->DeactivateMovement();
        Step(10);
        mover->MovementRestart();
        Step(10);
        // Having moved a little, yet lying well short of `further`, shows that it set off from the
        // start again and did not continue.
        EXPECT_GT(moved.Position().x, 0.1f);
        EXPECT_LT(moved.Position().x, further - 0.3f);
        mover->DeactivateMovement();
    }
}

// The wrap is a jump of the whole path length. The rider has to jump with the deck, and the body
// must be interpolated again afterwards.
TEST_F(MoversTest, AWrapTakesTheRiderAlongAndLeavesTheBodyInterpolated) {
    LoadMover("MovingPlatform", "speed: 5, delay: 0.5", "Repeat");
    Spawn({0.3f, 0.02f}, 0.4f);
    // The delay of 0.5 outlasts the spawning of the hero, so the ride begins with the rider
    // settled 0.3 to the right of the deck's centre.
    EXPECT_EQ(deck->position(), Vec2());
    Step(130);
    EXPECT_EQ(Tally::Take(), "repeated");
    EXPECT_NEAR(hero->position().x - deck->positionX(), 0.3f, 1e-3);
    EXPECT_TRUE(deck->masterRigidBody->interpolated);
}

TEST_F(MoversTest, APlatformGathersSpeedRunsBackOnRequestAndFinishesOnce) {
    const auto mover = LoadMover("MovingPlatform", "speed: 2, useAcceleration: true");
    HoldUntil(0, [&] { return deck->positionX() > 0; });
    // The first movement is tiny because the speed builds up from zero; without acceleration the
    // first step would be far longer.
    EXPECT_NEAR(deck->positionX(), 0.0004f, 1e-5);
    HoldUntil(0, [&] { return deck->positionX() >= 3; });
    mover->MoveToStart(2);
    // The argument of MoveToStart is a duration: 3 units at the mover's own speed of 2 would take
    // 1.5 seconds, but the way back takes 2. Afterwards `speed` must still hold its own value, and
    // coming back to the start counts neither as a finish nor as a lap.
    EXPECT_NEAR(HoldUntil(0, [&] { return !mover->IsMovementActivated(); }), 2, 0.03f);
    EXPECT_EQ(mover->speed, 2);
    EXPECT_EQ(Tally::Take(), "");
    mover->ToogleMovement();
    Step(300);
    EXPECT_THAT(deck->position(), IsNear(Vec2(10, 0)));
    EXPECT_EQ(Tally::Take(), "finished");
}

// With finishOnRestart the wrap of a repeating spline ends the movement: "finished" is noted in
// place of "repeated", and the object stays at the far end instead of jumping to the start.
TEST_F(MoversTest, AnObjectTurnsAndMirrorsAndCanFinishAtTheWrap) {
    LoadMover("MovingObject",
              "speed: 9, finishOnRestart: true, flipX: true, flipXOrientation: true, rotateTransform: true", "Repeat");
    Step(100);
    EXPECT_EQ(Tally::Take(), "finished");
    EXPECT_GT(NodeNamed("Line").Position().x, 9.8f);
    EXPECT_EQ(NodeNamed("Line").LocalScale().x, -1);
    EXPECT_NEAR(NodeNamed("Line").Angle(), 90, 1e-3);
}

// It starts at the far end, x = 10, and /Aside stands at (3, 4), off the path. The closest the
// path gets is (3, 0), so that is where it has to settle, facing left on the way.
TEST_F(MoversTest, AFollowerClosesOnTheNearestPointFacingIt) {
    LoadMover("FollowingObject", "speed: 30, followTarget: /Aside, startPercentOffset: 1");
    Step(5);
    EXPECT_EQ(NodeNamed("Line").LocalScale().x, -1);
    Step(200);
    EXPECT_THAT(NodeNamed("Line").Position2D(), IsNear(Vec2(3, 0)));
}

TEST_F(MoversTest, AFollowerRunningAwayOnARepeatingSplineRaisesNoLaps) {
    // A negative speed drives it forward, away from the target behind it: no fall, so no lap.
    LoadMover("FollowingObject", "speed: -1, followTarget: /Aside, startPercentOffset: 0.5", "Repeat");
    Step(10);
    // It began at 5 with the nearest point to the target at 3, so a larger x means it fled.
    EXPECT_GT(NodeNamed("Line").Position().x, 5);
    EXPECT_EQ(Tally::Take(), "");
}

// The way to /Aside is 5 units long, one second at speed 5, so 10 steps catch it moving and 60
// find it arrived. A scale of -1 faces right, towards the target; once idle it turns to the hero
// on the left, which is a scale of 1.
TEST_F(MoversTest, AFigureFacesItsWayWhileMovingAndThenTheHero) {
    LoadFloor();
    Spawn({-3, 0.02f});
    const auto figure = LoadDeck<MovingNPC>("Body: remove, MovingNPC: {}, MoveToPosition: {target: /Aside, speed: 5}");
    Step(10);
    EXPECT_EQ(figure->state(), MovingNPC::STATE::MOVE);
    EXPECT_EQ(figure->GetNode().LocalScale().x, -1);
    Step(50);
    EXPECT_THAT(figure->GetNode().Position2D(), IsNear(Vec2(3, 4)));
    EXPECT_EQ(figure->state(), MovingNPC::STATE::IDLE);
    EXPECT_EQ(figure->GetNode().LocalScale().x, 1);
}

// With the horizontal axis blocked, the way to (3, 4) ends at (0, 4). The target is still 3 away
// there, so only "start" is noted.
TEST_F(MoversTest, APlatformHeadsForItsTargetOnTheAxesThatAreFree) {
    const auto mover = LoadDeck<MovePlatformToPosition>(R"(CorePlatform: {}, MovePlatformToPosition: {platform: .,
        target: /Aside, speed: 10, moveOnAwake: false, blockHorizontalMovement: true, setStaticRigidbodyOnInstantEnd: true,
        onStartMoving: {call: Tally.Note, with: start}, onTargetReached: {call: Tally.Note, with: there}})");
    Step(5);
    EXPECT_EQ(deck->position(), Vec2());
    mover->StartMoving();
    Step(200);
    EXPECT_THAT(deck->position(), IsNear(Vec2(0, 4)));
    EXPECT_EQ(Tally::Take(), "start");
    // Once both axes are blocked, no distance is left to cover on a free axis, and the target
    // counts as reached.
    mover->blockVerticalMovement = true;
    Step(20);
    EXPECT_EQ(Tally::Take(), "there");

    mover->target = NodeNamed("Below");
    // The instant move goes down to the new target's height although vertical movement is blocked,
    // and it raises neither event.
    mover->InstantMoveToEnd();
    Step();
    EXPECT_THAT(deck->position(), IsNear(Vec2(0, -1)));
    EXPECT_EQ(Tally::Take(), "");
}

// The middle of the view of a camera at (8, 4) is (8, 4, 0) in the world. After 10 steps Bone is a
// fifth of the way there, at (1.6, 0.8), while Glow, chasing Bone's current position, lags behind
// it.
TEST_F(MoversTest, AThingFliesEvenlyToAPlaceOnTheScreenAndAnotherEasesAfterIt) {
    const auto bone = Load(R"(
- {name: Bone, components: {MoveToViewportPosition: {position: [0.5, 0.5], onComplete: {call: Tally.Note, with: there}}}}
- {name: Glow, components: {MoveToTransform: {target: /Bone}}}
- {name: Camera, tag: MainCamera, position: [8, 4, -10], components: {Camera: {}}})");
    Step(10);
    bone->Get<MoveToViewportPosition>()->Play();
    Step(10);
    EXPECT_THAT(bone->Position2D(), IsWithin(0.2f, Vec2(1.6f, 0.8f)));
    EXPECT_LT(NodeNamed("Glow").Position().x, 1.2f);
    Step(100);
    EXPECT_THAT(NodeNamed("Glow").Position(), IsNear(engine::Vec3(8, 4, 0)));
    EXPECT_EQ(Tally::Take(), "there");
}

}  // namespace
}  // namespace Ruvek
