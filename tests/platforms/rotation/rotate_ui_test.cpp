/*
 * Turns a dial in the user interface by mouse, pad and remote, and checks the stop it settles on.
 * SetUp freezes game time after loading, so every turn has to run on unscaled time. Turn performs
 * a whole drag and waits for the snap, and the dial keeps its angle between turns.
 */
#include "platforms/rotation/rotate_ui.h"

#include "engine/platform/device.h"

#include "platforms/handling_test.h"

namespace Ruvek {
namespace {

/// The shipped dial, with game time frozen.
class DialTest : public HandlingTest {
protected:
    void SetUp() override {
        HandlingTest::SetUp();
        Load("{name: Screen, components: {Canvas: {}}, children: [{from: platforms/dial}]}");
        dial = On<RotateUI>("Dial");
        engine::Clock::SetScale(0);
        RunFrames(2);
    }

    /// Drags anticlockwise, rests, lets go and waits.
    void Turn(int degrees) {
        // Places the pointer on a circle round the dial. The press lands nearer the centre than
        // the moves, so the first move is already a real drag, but at angle 0 it adds no turn.
        const auto at = [&](int angle, float radius = 70) {
            return dial->GetNode().Position2D() + engine::Direction(static_cast<float>(angle)) * radius;
        };
        engine::VirtualMouse::Press(at(0, 40));
        for (int angle = 0; angle <= degrees; angle += 5) {
            engine::VirtualMouse::Move(at(angle));
            RunFrames(2);
        }
        engine::VirtualMouse::Release(at(degrees));
        RunSeconds(2);
    }

    engine::Ref<RotateUI> dial;
};

TEST_F(DialTest, SnapsToTheNearestStopAndHoldsAtItsLimit) {
    int arrivals = 0;
    dial->maxAngleReached.Listen(nullptr, [&](float) { ++arrivals; });
    // Each turn adds to the stop before it: 60 settles at 45, then 45 + 35 = 80 goes to 90, and 90
    // + 150 = 240 is held at 180. Only the last reaches the limit, hence one arrival.
    for (const auto& [turn, stop] : {std::pair(60, 45.f), std::pair(35, 90.f), std::pair(150, 180.f)}) {
        Turn(turn);
        EXPECT_NEAR(dial->GetNode().Angle(), stop, 0.5f);
    }
    EXPECT_EQ(arrivals, 1);
}

// With a pad present, the drag of 60 degrees leaves the rotation at 0. A held button keeps
// stepping up to the limit of 180, while a press of three frames is a single step of 45 back.
TEST_F(DialTest, APadStepsItAndShutsTheFingerOut) {
    engine::VirtualPad pad;
    Turn(60);
    EXPECT_EQ(dial->_rotation, 0);

    pad.Press("dpright");
    RunSeconds(2);
    EXPECT_NEAR(dial->_rotation, 180, 0.5f);
    pad.Release("dpright");
    pad.Press("dpleft");
    RunFrames(3);
    pad.Release("dpleft");
    RunSeconds(1);
    EXPECT_NEAR(dial->_rotation, 135, 0.5f);
}

TEST_F(DialTest, OnATelevisionBoxTheRemotesArrowsStepIt) {
    // Its touch surface is no pointer on the screen, so without this nothing on the box could turn a dial.
    engine::Device::Current().platform = engine::Platform::TvOS;
    engine::VirtualKeyboard::Press("Right");
    RunFrames(3);
    engine::VirtualKeyboard::Release("Right");
    RunSeconds(1);
    EXPECT_NEAR(dial->_rotation, 45, 0.5f);
}

}  // namespace
}  // namespace Ruvek
