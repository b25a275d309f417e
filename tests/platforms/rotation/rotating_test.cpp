/*
 * Checks rotating components by running a set number of frames and reading the angle, which is
 * reported between 0 and 360. LoadRotator serves the tests of a limited rotation; the rest build
 * small scenes with lamps, coins and a beam. Frame lengths are passed explicitly where a result
 * depends on them, since the worked angles are speed times time.
 */
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "platforms/rotation/rotating_object.h"
#include "platforms/rotation/simple_rotators.h"
#include "scripting/relays/dynamic_connector.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class RotatingTest : public EngineTest {
protected:
    /// From 0 to 90, at 100 degrees a second.
    engine::Ref<RotatingObject> LoadRotator(std::string_view wrapMode) {
        return Load(fmt::format(R"(
name: Sign
components:
  RotatingObject:
    {{targetTransform: ., speed: 100, rotateOnAwake: true, wrapMode: {},
     limitMinAngle: true, limitMaxAngle: true, maxAngle: 90,
     onMovementFinished: {{call: Tally.Note, with: finished}}, onMovementRepeated: {{call: Tally.Note, with: repeated}}}}
)",
                                wrapMode))
            ->Get<RotatingObject>();
    }
};

TEST_F(RotatingTest, EachWrapModeMeetsTheLimitItsOwnWay) {
    const struct {
        const char* mode;
        float angle;
        const char* events;
    } cases[] = {{"once", 90, "finished finished"}, {"repeat", 20, "repeated"}, {"pingPong", 70, ""}};
    // Each frame of 0.2 seconds is 20 degrees, so the fifth would reach 100 and meets the limit of
    // 90. "once" stays there and reports it in the fifth and sixth frames. "repeat" goes back to
    // 0, dropping the excess, and then turns to 20. "pingPong" turns round at 90 and comes back to
    // 70, raising no event.
    for (const auto& [mode, angle, events] : cases) {
        const auto rotator = LoadRotator(mode);
        RunFrames(6, 0.2f);
        EXPECT_NEAR(rotator->GetNode().Angle(), angle, 0.01f) << mode;
        EXPECT_EQ(Tally::Take(), events) << mode;
        // Switches it off so that it adds no events to the next mode's count.
        rotator->ToogleMovement();
    }
}

TEST_F(RotatingTest, AnAngleIsWrappedButAProgressIsNot) {
    const auto rotator = LoadRotator("once");
    float progress = 0;
    rotator->onProgressUpdate.Listen(nullptr, [&](float value) { progress = value; });

    // 120 lies past the maximum of 90, so it is held there and progress is 1. An inverse progress
    // of -1 is 1 - (-1) = 2, which is not held: twice 90 gives 180.
    rotator->SetAngle(120);
    EXPECT_EQ(progress, 1);
    rotator->SetInverseProgress(-1);
    EXPECT_EQ(progress, 2);
    EXPECT_NEAR(rotator->GetNode().Angle(), 180, 0.01f);
}

// The beam turns 4 degrees a step, 800 in all, so its angle passes the end of the circle more than
// twice. A velocity taken from the bare difference of angles would jump there; the bound of 201
// catches that in the very step, and the sum shows that it kept turning one way.
TEST_F(RotatingTest, ABeamDoesNotSpinBackWhenItsAngleRepeats) {
    const auto body =
        Load("{from: platforms/turning_beam, components: {RotationPlatform: {speed: -200}}}")->Get<engine::Body>();
    float turned = 0;
    for (int step = 0; step < 200; ++step) {
        RunFrames(1, 0.02f);
        ASSERT_LE(std::abs(body->AngularVelocity()), 201) << step;
        turned += body->AngularVelocity() * 0.02f;
    }
    EXPECT_LT(turned, -720);
}

TEST_F(RotatingTest, SimpleRotatorsSpinFaceAndTurnOnCall) {
    Load(R"(
- {name: Fan, components: {RotationAnimation: {speed: 30}}}
- {name: Coin, components: {RotateTransformBehaviour: {Amount: [0, 90, 0]}}}
- {name: Lamp, position: [-1, 1], components: {RotateByPosition: {m_TargetPosition: /Fan}}}
- {name: Lid, rotation: 10, components: {RotateOnCall: {m_TargetRotation: [0, 0, 40], m_Duration: 0.5, m_AdditionalRotation: true}}}
)");
    On<RotateOnCall>("Lid")->rotateInverse();
    // Sixty frames are one second: the fan turns 30 degrees, and the coin 90 about its upright
    // axis, so its forward points along x. The lid goes from 10 by the inverse of 40 to -30, which
    // reads as 330.
    RunFrames(60);
    EXPECT_NEAR(NodeNamed("Fan").Angle(), 30, 0.01f);
    EXPECT_THAT(NodeNamed("Coin").Forward(), IsNear(engine::Vec3(1, 0, 0)));
    EXPECT_NEAR(NodeNamed("Lamp").Angle(), 315, 0.01f);
    EXPECT_NEAR(NodeNamed("Lid").Angle(), 330, 0.01f);
}

// Without a target the lamp keeps its own angle of 20. The connector then writes the fan into
// m_TargetPosition at run time, and a single frame must be enough to act on it.
TEST_F(RotatingTest, AFacingLampWaitsForATargetThatTheSceneHandsItLater) {
    Load(R"(
- {name: Fan, position: [1, 1]}
- name: Lamp
  rotation: 20
  components:
    RotateByPosition: {}
    DynamicConnectorOutput: {id: fan, m_Reciever: {call: RotateByPosition.m_TargetPosition}}
- {name: Switch, components: {DynamicConnectorInput: {m_OutputId: fan, m_Parameter: /Fan}}})");
    RunFrames(5);
    EXPECT_NEAR(NodeNamed("Lamp").Angle(), 20, 0.01f);
    On<DynamicConnectorInput>("Switch")->tryConnect();
    RunFrames(1);
    EXPECT_NEAR(NodeNamed("Lamp").Angle(), 315, 0.01f);
}

// Having come to rest, the lamp must still notice a moved target and a replaced one. Seen from the
// lamp, (1, 1) is 45 degrees off the x axis and reads 315, (-1, 1) is 135 off and reads 225, and
// (0, 1) is 90 off and reads 270.
TEST_F(RotatingTest, AFacingLampThatHasSettledFollowsItsTargetAndANewOne) {
    Load(R"(
- {name: Fan, position: [1, 1]}
- {name: Moth, position: [0, 1]}
- {name: Lamp, components: {RotateByPosition: {m_TargetPosition: /Fan}}}
)");
    RunFrames(3);
    EXPECT_NEAR(NodeNamed("Lamp").Angle(), 315, 0.01f);
    NodeNamed("Fan").SetPosition(engine::Vec2(-1, 1));
    RunFrames(1);
    EXPECT_NEAR(NodeNamed("Lamp").Angle(), 225, 0.01f);
    On<RotateByPosition>("Lamp")->m_TargetPosition = NodeNamed("Moth");
    RunFrames(1);
    EXPECT_NEAR(NodeNamed("Lamp").Angle(), 270, 0.01f);
}

// Thirty frames of 0.01 give 30 degrees. The long frame would add another 25 if counted in full,
// but the result has to stay under 40, so its time is cut short. With the clock's scale at 0 the
// angle does not change at all.
TEST_F(RotatingTest, AnAutoRotationRidesOutALongFrame) {
    Load("{name: Coin, components: {SimpleAutoRotation: {Amount: [0, 0, 100]}}}");
    RunFrames(30, 0.01f);
    EXPECT_NEAR(NodeNamed("Coin").Angle(), 30, 0.01f);
    RunFrames(1, 0.25f);
    const float afterLongFrame = NodeNamed("Coin").Angle();
    EXPECT_LT(afterLongFrame, 40);
    engine::Clock::SetScale(0);
    RunFrames(5, 0.01f);
    EXPECT_EQ(NodeNamed("Coin").Angle(), afterLongFrame);
}

}  // namespace
}  // namespace Ruvek
