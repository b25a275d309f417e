/*
 * Turns a wheel by moving a finger round it and checks limits, locking, snapping, pausing and
 * effects. Grab begins the drag, Circle leads the finger along a unit circle at a set pace, and
 * LetGo lifts it where it is. The fixture's fingerAngle is where the finger stands, while the
 * wheel's _rotation is what came of it; most tests compare the two. Grab has to come before
 * Circle, as it puts the finger down and resets the angle.
 */
#include "engine/render/particles/particle_emitter.h"
#include "hero/input/player_cursor.h"
#include "platforms/handling_test.h"
#include "platforms/rotation/rotate_with_finger.h"

namespace Ruvek {
namespace {

using engine::Vec2;

class WheelTest : public HandlingTest {
protected:
    // `fields` is pasted behind `graphics`, so it may be empty or a comma-separated list. Another
    // `type` has to derive from RotateWithFinger, since the wheel is fetched as one.
    void LoadWheel(std::string_view fields = "", std::string_view type = "RotateWithFinger") {
        wheel = Load(fmt::format("{{name: Wheel, children: [{{name: Picture}}], components: "
                                 "{{CircleCollider: {{radius: 2}}, {}: {{graphics: ./Picture, {}}}}}}}",
                                 type, fields))
                    ->Get<RotateWithFinger>();
    }

    /// Begins a drag at the wheel's right.
    void Grab() {
        fingerAngle = 0;
        Drag({0.5f, 0}, {1, 0}, 0);
    }
    // Each move runs a frame, so degreesPerFrame sets the finger's speed. `degrees` should be a
    // multiple of it, or the finger overshoots.
    void Circle(int degrees, int degreesPerFrame = 2) {
        for (int done = 0; done < std::abs(degrees); done += degreesPerFrame) {
            fingerAngle += degrees > 0 ? degreesPerFrame : -degreesPerFrame;
            Move(Finger());
        }
    }
    void LetGo() { Release(Finger()); }
    Vec2 Finger() const { return engine::Direction(static_cast<float>(fingerAngle)); }

    engine::Ref<RotateWithFinger> wheel;
    int fingerAngle = 0;
};

// Going on to 270 shows that the turn does not flip over at 180. The way back asks for 120 degrees
// in six frames, but at 200 degrees a second these allow only about 20.
TEST_F(WheelTest, FollowsTheFingerPastAHalfTurnButNoFasterThanItsCap) {
    LoadWheel();
    Grab();
    Circle(270);
    EXPECT_NEAR(wheel->GetNode().Angle(), 270, 0.5f);
    Circle(-120, 20);
    EXPECT_NEAR(wheel->_rotation, 270 - 6 * 200 * kFrame, 0.5f);
    LetGo();
    RunSeconds(0.3f);
    EXPECT_EQ(wheel->velocity, 0);
}

TEST_F(WheelTest, AWheelAtRestTurnsBackWhateverElseTurnedIt) {
    LoadWheel();
    RunFrames(3);
    wheel->GetNode().SetAngle(40);
    RunFrames(1);
    EXPECT_NEAR(wheel->GetNode().Angle(), 0, 0.01f);
    wheel->directionAngle = 20;
    RunFrames(1);
    EXPECT_NEAR(wheel->GetNode().Angle(), 20, 0.01f);
}

// The limit swallows the excess: with the finger at 60 the wheel stands at 40, and going back by
// 10 takes it to 30 at once. The next 20 therefore arrive at 40 a second time and are reported
// again.
TEST_F(WheelTest, ALimitIsReportedOnceForEachArrival) {
    LoadWheel("limitMaxAngle: true, maxAngle: 40, maxAngleReached: " + Note("max"));
    Grab();
    Circle(60);
    EXPECT_EQ(wheel->_rotation, 40);
    EXPECT_EQ(Tally::Take(), "max");
    Circle(-10);
    Circle(20);
    EXPECT_EQ(Tally::Take(), "max");

    wheel->BlockMaxEvents(true);
    Circle(-10);
    Circle(20);
    EXPECT_EQ(Tally::Take(), "");
}

// Three frames the wrong way give three reports and no turn. Unlike at a limit, the finger has to
// make up those 6 degrees first, so going back by 26 turns the wheel by only 20.
TEST_F(WheelTest, AOneWayWheelWaitsForTheFingerToComeBack) {
    LoadWheel("allowedDirection: CW, wrongDirection: " + Note("wrong"));
    Grab();
    Circle(6);
    EXPECT_EQ(wheel->_rotation, 0);
    EXPECT_EQ(Tally::Take(), "wrong wrong wrong");
    Circle(-26);
    EXPECT_NEAR(wheel->_rotation, -20, 0.5f);
}

TEST_F(WheelTest, SnapsDownAndTurnsToAnAngleOnRequest) {
    LoadWheel("snap: true, _rotation: 80");
    // From 80 the nearest stop would be 90, but this snap goes down to 45.
    RunSeconds(8);
    EXPECT_NEAR(wheel->_rotation, 45, 0.2f);

    wheel->snap = false;
    // The turn from 45 to 145 takes about a second: halfway, at 95, after 0.5, and exactly there
    // by 1.1.
    wheel->RotateTo(145);
    RunSeconds(0.5f);
    EXPECT_NEAR(wheel->_rotation, 95, 6);
    RunSeconds(0.6f);
    EXPECT_EQ(wheel->_rotation, 145);
}

// The cursor works by its distance to the side, not by circling: held half a unit right of where
// the drag began, it turns the wheel steadily clockwise.
TEST_F(WheelTest, TheCursorTurnsItByBeingHeldToOneSide) {
    LoadWheel();
    PlayerCursor::active = true;
    Grab();
    Move({1.5f, 0});
    RunSeconds(1);
    EXPECT_NEAR(wheel->_rotation, -50, 2);
}

TEST_F(WheelTest, PausingInMidDragLeavesItWorking) {
    LoadWheel();
    Grab();
    Circle(20);
    engine::Clock::SetScale(0);
    RunFrames(3);
    Circle(20);
    engine::Clock::SetScale(1);
    Circle(20);
    // Of the three moves of 20, the one made during the pause does not count, and the wheel must
    // not leap to catch up afterwards.
    EXPECT_NEAR(wheel->_rotation, 40, 0.5f);
}

// Locking must not swallow the release: the end of the drag is still reported and the speed drops
// to 0, so a later grab starts afresh.
TEST_F(WheelTest, LockedInMidDragItStillLetsGo) {
    LoadWheel("dragEnd: " + Note("end"));
    Grab();
    Circle(20);
    wheel->Moveable(false);
    LetGo();
    RunSeconds(0.3f);
    EXPECT_EQ(Tally::Take(), "end");
    EXPECT_EQ(wheel->velocity, 0);

    wheel->Moveable(true);
    const float before = wheel->_rotation;
    Grab();
    Circle(20);
    EXPECT_NEAR(wheel->_rotation - before, 20, 0.5f);
}

// A drag, even one that turns nothing, must not count as a tap. The wobble turns only the picture,
// and it is over within half a second.
TEST_F(WheelTest, ATapWobblesThePictureAndADragDoesNot) {
    LoadWheel();
    Grab();
    LetGo();
    RunFrames(4);
    EXPECT_EQ(NodeNamed("Picture").LocalAngle(), 0);
    Tap({1, 0});
    RunFrames(4);
    EXPECT_NEAR(NodeNamed("Picture").LocalAngle(), 10, 0.5f);
    RunSeconds(0.5f);
    EXPECT_EQ(NodeNamed("Picture").LocalAngle(), 0);
}

// Let go, the wheel runs back at 200 degrees a second, so even 80 degrees take less than the
// second allowed. It reaches its lower limit both times, but only the longer wind sounds the hit.
TEST_F(WheelTest, ASpringHitsOnlyAfterBeingWoundFarEnough) {
    LoadWheel("autoSpeed: -200, limitMinAngle: true, maxAngle: 100, onSpringHit: " + Note("hit"),
              "RotateWithFingerAuto");
    for (const auto& [wound, events] : {std::pair(30, ""), std::pair(80, "hit")}) {
        Grab();
        Circle(wound);
        LetGo();
        RunSeconds(1);
        EXPECT_EQ(wheel->_rotation, 0);
        EXPECT_EQ(Tally::Take(), events);
    }
}

TEST_F(WheelTest, TurningThrowsParticlesAtIntervals) {
    Load(R"(
from: platforms/wheel
components:
  ParticleEmitter: {emitting: false, lifetime: 10}
  RotateWithFingerParticles: {rotateWithFinger: ., particleSystems: [.], emission: 3, interval: 0.19}
)");
    Grab();
    Circle(60);
    // Sixty degrees at 2 a frame last 30 frames, half a second, which holds two intervals of 0.19
    // with 3 particles each. The emitter emits nothing itself, and the long lifetime keeps them
    // all there to be counted.
    EXPECT_EQ(On<engine::ParticleEmitter>("Wheel")->Particles().Count(), 6);
}

}  // namespace
}  // namespace Ruvek
