/*
 * Feeds made-up key, pad, mouse and touch events into the engine and checks what actions and
 * notices come out. Events sent between two frames are taken in together by the next RunFrames, so
 * the order of sending and running decides what counts as one frame. Buttons are compared as held,
 * pressed and released, where the last two describe edges within the latest frame. The later tests
 * change the bindings through rebinding, stored preferences and the content file.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include "engine/input/actions.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::FieldsAre;

namespace {

using InputTest = EngineTest;

auto Is(bool held, bool pressed, bool released) {
    // FieldsAre goes by position, so the arguments must keep the order in which the button state
    // declares its members.
    return FieldsAre(held, pressed, released);
}

TEST_F(InputTest, AButtonReportsEachEdgeForOneFrame) {
    VirtualKeyboard::Press("Space");
    RunFrames();
    EXPECT_THAT(Actions::Button("Jump"), Is(true, true, false));

    // A second control of the same action takes over without an edge.
    VirtualKeyboard::Press("W");
    // W goes down before Space comes up, and both within one frame, so the action counts as held
    // throughout.
    VirtualKeyboard::Release("Space");
    RunFrames();
    EXPECT_THAT(Actions::Button("Jump"), Is(true, false, false));

    VirtualKeyboard::Release("W");
    RunFrames();
    EXPECT_THAT(Actions::Button("Jump"), Is(false, false, true));
    // A misspelt action throws instead of reading as a button that is never pressed.
    EXPECT_THROW(Actions::Button("Jmup"), std::out_of_range);
}

TEST_F(InputTest, ATapWithinOneFrameCountsOnEveryDevice) {
    VirtualPad pad;
    VirtualKeyboard::Press("Left");
    VirtualKeyboard::Release("Left");
    pad.Press("righttrigger");
    pad.Release("righttrigger");
    pad.Press("a");
    pad.Release("a");
    VirtualMouse::Press({}, MouseButton::Right);
    VirtualMouse::Release({}, MouseButton::Right);
    RunFrames();

    // The key was down and up again before the frame looked, so it is no longer held but still
    // shows both edges. Without that, quick taps would be lost at low frame rates.
    EXPECT_THAT(Actions::Button("Select Horizontal", ActionSide::Negative), Is(false, true, true));
    // Left drives the negative side; the positive side, the default, must not notice it.
    EXPECT_THAT(Actions::Button("Select Horizontal"), Is(false, false, false));
    for (const char* action : {"Cursor Click", "Submit", "Fire2"}) {
        EXPECT_THAT(Actions::Button(action), Is(false, true, true)) << action;
    }
}

TEST_F(InputTest, AStickHasADeadZoneAndDoesNotChatterAsAButton) {
    VirtualPad pad;
    const struct {
        float push, axis;
        // Pushes below 0.2 count as zero and the rest is stretched over the full range: 0.45 gives
        // (0.45 - 0.2) / 0.8 = 0.3125. That push occurs twice, not held on the way up and still
        // held on the way down, because the button lets go at a lower push than it takes to press
        // it.
        bool held;
    } steps[] = {{0.15f, 0, false}, {0.45f, 0.3125f, false}, {0.6f, 0.5f, true}, {0.45f, 0.3125f, true}, {1, 1, true}};
    for (const auto& step : steps) {
        pad.Press("-lefty", step.push);
        RunFrames();
        EXPECT_NEAR(Actions::Axis("Select Vertical"), step.axis, 0.001f) << step.push;
        EXPECT_EQ(Actions::Button("Select Vertical").held, step.held) << step.push;
    }
}

TEST_F(InputTest, APadThatIsPulledOutLetsGo) {
    VirtualPad idle;
    {
        // Leaving this block destroys the pad with its button still down. The action must then
        // fall back to 0 although no release was ever sent.
        VirtualPad pad;
        pad.Press("dpleft");
        RunFrames();
        EXPECT_EQ(Input::PadCount(), 2);
        EXPECT_EQ(Actions::Axis("Move Horizontal"), -1);
        EXPECT_FALSE(Actions::Button("Cursor Click").held);
    }
    RunFrames();
    EXPECT_EQ(Input::PadCount(), 1);
    EXPECT_EQ(Actions::Axis("Move Horizontal"), 0);
}

TEST_F(InputTest, RealDevicesCountOnlyOnceAskedFor) {
    SDL_Event key{.key = {.type = SDL_KEYDOWN, .windowID = 1, .keysym = {.scancode = SDL_SCANCODE_SPACE}}};
    SDL_PushEvent(&key);
    RunFrames();
    EXPECT_FALSE(Actions::Button("Jump").held);

    Input::UseRealDevices();
    // SDL copies an event into its queue, so the same one can be pushed again.
    SDL_PushEvent(&key);
    RunFrames();
    EXPECT_TRUE(Actions::Button("Jump").held);
}

TEST_F(InputTest, TouchesTakeTheLeastFreeIdAndRaiseNoticesAsTheMouseDoes) {
    std::vector<std::string> notices;
    Input::OnFingerDown().Listen(nullptr, [&](int finger, Vec2 at) {
        notices.push_back(fmt::format("down {} at {:.0f},{:.0f}", finger, at.x, at.y));
    });
    Input::OnFingerUp().Listen(nullptr, [&](int finger, Vec2, float seconds) {
        notices.push_back(fmt::format("up {} after {:.1f}", finger, seconds));
    });

    // The device's own ids, 70 and 80, become fingers 0 and 1.
    VirtualTouchScreen::Press({10, 20}, 70);
    VirtualTouchScreen::Press({30, 40}, 80);
    RunSeconds(0.5f);
    VirtualTouchScreen::Release({10, 20}, 70);
    VirtualTouchScreen::Move({33, 40}, 80);
    VirtualTouchScreen::Move({35, 40}, 80);
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // A lifted finger stays in the list for the frame in which it was lifted.
    EXPECT_TRUE(Input::Touches()[0].lifted);
    // Two moves in one frame add up: from 30 by way of 33 to 35.
    EXPECT_NEAR(Input::Touches()[1].delta.x, 5, 0.01f);

    // Finger 0 is free again, so the new touch takes it although finger 1 is still down.
    VirtualTouchScreen::Press({50, 60}, 90);
    // The right button raises no notice; the default button acts as finger 0.
    VirtualMouse::Press({1, 2}, MouseButton::Right);
    VirtualMouse::Press({3, 4});
    RunFrames();
    EXPECT_THAT(notices, ElementsAre("down 0 at 10,20", "down 1 at 30,40", "up 0 after 0.5", "down 0 at 50,60",
                                     "down 0 at 3,4"));
}

TEST_F(InputTest, ARebindingIsRememberedUntilTheDefaultsAreRestored) {
    const List<Control> defaults = Actions::Controls("Jump", ActionSide::Positive);
    VirtualKeyboard::Press(",");
    RunFrames();
    // One control is the comma key just pressed, the other is parsed from text, so both ways of
    // obtaining a control must survive being stored.
    const List<Control> chosen{Input::PressedControl().value(), Control::Parse("pad -righty").value()};
    Actions::Rebind("Jump", ActionSide::Positive, chosen);

    Restart();
    EXPECT_EQ(Actions::Controls("Jump", ActionSide::Positive), chosen);
    VirtualKeyboard::Press("Space");
    RunFrames();
    EXPECT_FALSE(Actions::Button("Jump").held);

    Actions::RestoreDefaults();
    // Restarting again shows that the stored choice is gone too, not just the one in memory.
    Restart();
    EXPECT_EQ(Actions::Controls("Jump", ActionSide::Positive), defaults);
}

TEST_F(InputTest, ASpoiltRebindingGivesWayToTheDefaults) {
    // One control stands on each line. The second cannot be parsed, and Space, a default, has to
    // work again.
    Preferences::SetString("controls Jump +", "key J\nkazoo\n");
    VirtualKeyboard::Press("Space");
    RunFrames();
    EXPECT_TRUE(Actions::Button("Jump").held);
}

TEST_F(InputTest, AnUnknownControlIsAContentError) {
    // The faulty entry stands on the third line of the file, which is the line the error must
    // name.
    WriteFile("Resources/InputActions.yaml", "asset: ActionSet\nactions:\n  - {name: Jump, positive: [pad kazoo]}\n");
    RunFrames();
    ExpectError("InputActions.yaml:3");
}

}  // namespace
