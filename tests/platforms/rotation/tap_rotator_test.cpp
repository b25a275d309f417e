/*
 * Taps rotators that turn from step to step and checks both the angle they settle at and the words
 * they note. Turning takes time, so angles are read after a wait, while targetRotation and the
 * events can be read directly after a tap.
 */
#include "platforms/handling_test.h"
#include "platforms/rotation/rotate_by_multystep.h"
#include "platforms/rotation/rotate_by_step.h"

namespace Ruvek {
namespace {

using TapRotatorTest = HandlingTest;

TEST_F(TapRotatorTest, StepsClockwiseAndReportsEveryCheck) {
    const auto disc = Load(R"(
from: platforms/tap_rotator
components:
  RotateByStep:
    step: 3
    onComplete: {call: Tally.Note, with: right}
    onUncomplete: {call: Tally.Note, with: wrong}
)")
                          ->Get<RotateByStep>();
    Tap({0, 0});
    Tap({0, 0});
    RunSeconds(2);
    // Two taps give three words, so one check is reported besides those of the taps.
    EXPECT_EQ(Tally::Take(), "wrong wrong right");
    EXPECT_NEAR(disc->GetNode().Angle(), 270, 0.1f);

    // After block(), neither a tap nor a new target reports anything, yet PrevStep called from
    // code still turns the disc and reports.
    disc->block();
    Tap({0, 0});
    disc->SetTarget(2);
    EXPECT_EQ(Tally::Take(), "");

    disc->useAlternativeTargetStep = true;
    disc->alternativeTargetStep = 3;
    disc->PrevStep();
    disc->PrevStep();
    EXPECT_EQ(Tally::Take(), "wrong right");
}

// Other stands at 90 and is listed in the arm's m_SerializedOutputs, so 90 is taken and the arm
// goes from 0 straight to 180.
TEST_F(TapRotatorTest, SkipsTakenAnglesAndStaysWhenAllAre) {
    Load(R"(
- name: Arm
  components:
    CircleCollider: {}
    RotateByMultystep: {m_Steps: [0, 90, 180], m_SerializedOutputs: [/Other], onStep: {call: Tally.Note, with: step}}
- {name: Other, components: {RotateByMultystep: {m_Steps: [0, 90], m_InitStep: 1}}}
)");
    const auto arm = On<RotateByMultystep>("Arm");
    EXPECT_NEAR(NodeNamed("Other").Angle(), 90, 0.01f);
    Tap({0, 0});
    EXPECT_EQ(arm->targetRotation, 180);

    // After moveable(true) the tap neither moves the arm off step 2 nor notes a step. With every
    // angle then set to 90, NextStep finds none free and stays as well.
    arm->moveable(true);
    Tap({0, 0});
    arm->m_Steps = {90, 90, 90};
    arm->NextStep();
    EXPECT_EQ(arm->m_CurrentStep, 2);
    EXPECT_EQ(Tally::Take(), "step");
}

// The target is an angle in the world: when the table turns by 30, the disc turns back to 0
// against it, even though it had already come to rest.
TEST_F(TapRotatorTest, OnceSettledItStillTurnsBackAfterItsParentAndToANewTarget) {
    Load(R"(
name: Table
children:
  - {name: Disc, components: {RotateByStep: {}}}
)");
    RunSeconds(1);
    NodeNamed("Table").SetAngle(30);
    RunSeconds(2);
    EXPECT_NEAR(NodeNamed("Disc").Angle(), 0, 0.1f);
    On<RotateByStep>("Disc")->targetRotation = -45;
    RunSeconds(2);
    EXPECT_NEAR(NodeNamed("Disc").Angle(), 315, 0.1f);
}

}  // namespace
}  // namespace Ruvek
