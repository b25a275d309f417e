/*
 * Feeds virtual keys, touches, pads and a remote into the shipped hero and checks what comes out:
 * walking, jumping, the buttons on offer and the clicks that reach the world. Begin builds the
 * scene for one platform, and the tests then press, step frames and read the hero, the touch panel
 * or the cursor. Devices keep their state between steps, so a key or finger stays down until it is
 * released. Touched objects report through Tally, which Take empties.
 */
#include "core/save/save_manager.h"
#include "engine/input/virtual_devices.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/ui/visuals/visual.h"
#include "hero/input/player_input.h"
#include "hero/input/ruvek_touch_ui.h"
#include "hero/input/rvk_apple_tv_input.h"
#include "hero/input/rvk_input_button.h"
#include "hero/walking_test.h"
#include "scripting/tutorials/tutorial_trigger.h"
#include "support/tally.h"
#include "ui/screens/canvas_switcher.h"

using namespace engine;
using namespace Ruvek;

namespace {

/// The shipped hero, camera rig and game screen, with three things to touch.
class InputSourcesTest : public WalkingTest {
protected:
    // The platform is set before Spawn because the hero picks its input sources by it. The
    // touchables come last: their world places are computed from the camera's view at that moment,
    // so a rig that is still moving would leave them off their screen points.
    void Begin(Platform platform) {
        Device::Current().platform = platform;
        CanvasSwitcher::instance()->showScreenNow(CanvasSwitcher::GAME, false);
        LoadFloor();
        Spawn();
        Load("{from: camera/rig}");
        RunSeconds(1);
        AddTouchable("Middle", {700, 400});
        AddTouchable("East", {1100, 400});
        AddTouchable("North", {720, 650});
    }

    void AddTouchable(std::string_view name, Vec2 screenPoint) {
        const Vec3 place = Camera::Main()->ScreenToWorld({screenPoint, 0});
        Load(fmt::format(R"(
name: {0}
layer: TouchColliders
position: [{1}, {2}]
components:
  CircleCollider: {{radius: 0.2, trigger: true}}
  TouchCollider:
    supportOnClick: true
    supportOnEndDrag: true
    onClick: {{call: Tally.Note, with: {0}}}
    onEndDrag: {{call: Tally.Note, with: dragged}}
)",
                         name, place.x, place.y));
    }

    /// Which way the hero walks once it has had time to get going: -1, 0 or 1.
    int Walking() {
        // Speeds below 0.01 count as standing, so a tiny remainder of motion is not read as a
        // direction.
        RunSeconds(0.7f);
        const float speed = hero->velocity().x;
        return std::abs(speed) < 0.01f ? 0 : static_cast<int>(Sign(speed));
    }

    bool Jumps() {
        return RunUntil([&] { return hero->position().y > 0.2f; }, 0.3f);
    }

    static RuvekTouchUI& Panel() { return *Scenes::Find<RuvekTouchUI>(); }
    static Vec2 PlaceOf(const Ref<RVKInputButton>& button) { return button->Area().WorldRect().Center(); }

    void Tap(std::string_view key) {
        VirtualKeyboard::Press(key);
        VirtualKeyboard::Release(key);
        RunFrames();
    }

    // Gives an empty string while the remote has nothing selected. The remote's input must exist,
    // since its instance is dereferenced unchecked.
    static std::string RemoteSelection() {
        const Ref<Collider>& selected = (*RVKAppleTVInput::instance)->selectedCollider;
        return selected ? selected->Name() : "";
    }

    /// Moves a thumb over the remote's surface and lifts it.
    void Stroke(Vec2 way, int frames) {
        // The finger covers the way in equal parts, one a frame, so `frames` sets the speed: 340
        // units in 30 frames are about 11 a frame. The half second after the release gives the
        // selection time to change.
        const Vec2 start(100, 100);
        VirtualTouchScreen::Press(start);
        for (int i = 1; i <= frames; ++i) {
            RunFrames();
            VirtualTouchScreen::Move(start + way * (static_cast<float>(i) / frames));
        }
        VirtualTouchScreen::Release(start + way);
        RunSeconds(0.5f);
    }
};

TEST_F(InputSourcesTest, KeysSteerTheHeroOnlyWhileItHasControl) {
    Begin(Platform::Linux);
    VirtualKeyboard::Press("A");
    EXPECT_EQ(Walking(), -1);
    // A stays pressed from here on, so the hero stops because control is gone and not because the
    // key is up.
    hero->EnablePlayerInput(false);
    Tap("Space");
    EXPECT_FALSE(Jumps());
    EXPECT_EQ(Walking(), 0);
    hero->EnablePlayerInput(true);
    Tap("Space");
    EXPECT_TRUE(Jumps());
}

TEST_F(InputSourcesTest, ADesktopShowsTheButtonsOnlyOnceItIsTouched) {
    Begin(Platform::Linux);
    EXPECT_FALSE(Panel().jumpButton->GetNode().IsActive());
    VirtualTouchScreen::Press({5, 700});
    RunFrames();
    EXPECT_TRUE(Panel().jumpButton->GetNode().IsActive());
}

TEST_F(InputSourcesTest, AThumbRollsFromLeftToRightWhileAnotherJumps) {
    Begin(Platform::Android);
    VirtualTouchScreen::Press(PlaceOf(Panel().moveLeftButton));
    EXPECT_EQ(Walking(), -1);
    // The same finger slides over without lifting, so Move alone must free the left button and
    // press the right one. Finger 1 then jumps without disturbing the walk.
    VirtualTouchScreen::Move(PlaceOf(Panel().moveRightButton));
    EXPECT_EQ(Walking(), 1);
    VirtualTouchScreen::Press(PlaceOf(Panel().jumpButton), 1);
    VirtualTouchScreen::Release(PlaceOf(Panel().jumpButton), 1);
    EXPECT_TRUE(Jumps());
    EXPECT_EQ(Walking(), 1);
    VirtualTouchScreen::Release(PlaceOf(Panel().moveRightButton));
    EXPECT_EQ(Walking(), 0);
}

TEST_F(InputSourcesTest, TutorialsAndPadsDecideWhichButtonsAreOffered) {
    Begin(Platform::Android);
    EXPECT_FALSE(PlayerInput::focusable());
    TutorialTrigger::tutorialMode = true;
    TutorialTrigger::showMoveLeftButton = false;
    // The clock stands still for this whole second, yet the left button has to fade, so the fade
    // must not depend on scaled time.
    Clock::SetScale(0);
    RunSeconds(1);
    Clock::SetScale(1);
    EXPECT_FALSE(Panel().moveLeftButton->interactable);
    EXPECT_LT(Panel().moveLeftButton->inverseGraphics->color.a, 0.1f);
    EXPECT_GT(Panel().jumpButton->inverseGraphics->color.a, 0.9f);
    {
        // The pad is connected for as long as this object lives. The end of the block unplugs it,
        // and the frames after that let the hero change back to touch.
        VirtualPad pad;
        RunFrames(3);
        EXPECT_TRUE(PlayerInput::focusable());
        EXPECT_FALSE(Panel().jumpButton->interactable);
    }
    // The hero's new touch source gets the buttons.
    RunFrames(3);
    VirtualTouchScreen::Press(PlaceOf(Panel().jumpButton));
    EXPECT_TRUE(Jumps());
}

TEST_F(InputSourcesTest, APadWalksAndItsCursorClicksAndDragsTheWorld) {
    VirtualPad pad;
    Begin(Platform::Linux);
    RunSeconds(1);
    EXPECT_LT(*PlayerCursor::alpha, 0.05f);

    // Right is held for six frames and up for four. Seen from the screen's middle at (640, 360),
    // Middle lies 60 and 40 away, which is 10 a frame.
    SaveManager::settings().cursorSensitivity = 10;
    pad.Press("+rightx");
    pad.Press("-righty");
    RunFrames(4);
    pad.Release("-righty");
    RunFrames(2);
    pad.Release("+rightx");
    EXPECT_THAT(*PlayerCursor::position, IsNear(Vec2(700, 400)));
    pad.Press("righttrigger");
    pad.Release("righttrigger");
    RunFrames();
    EXPECT_EQ(Tally::Take(), "Middle");

    // The trigger goes down over Middle and comes up at the screen's left edge, where the cursor
    // stops at 0. That must note the end of a drag and no click.
    pad.Press("righttrigger");
    pad.Press("-rightx");
    RunSeconds(2);
    EXPECT_EQ(PlayerCursor::position->x, 0);
    EXPECT_GT(*PlayerCursor::alpha, 0.95f);
    pad.Release("righttrigger");
    pad.Press("+leftx", 0.5f);
    EXPECT_EQ(Walking(), 1);
    EXPECT_EQ(Tally::Take(), "dragged");
}

TEST_F(InputSourcesTest, TheRemotesCursorHopsOnALongPushOrAQuickSwipe) {
    Begin(Platform::TvOS);
    PlayerCursor::position = Vec2(640, 360);
    // Tab switches the remote to its cursor, which selects Middle and jumps from 60 and 40 away
    // onto it.
    Tap("Tab");
    EXPECT_EQ(RemoteSelection(), "Middle");
    EXPECT_THAT(*PlayerCursor::position, IsWithin(1, Vec2(700, 400)));

    const struct {
        Vec2 way;
        int frames;
        const char* selection;
    } strokes[] = {
        {{290, 0}, 30, "Middle"},  // Too short for a push, too slow for a swipe.
        {{340, 0}, 30, "East"},
        {{340, 0}, 30, "East"},  // Nothing lies that way.
        {{-30, 30}, 6, "North"},
    };
    // Each stroke starts from the selection the last one left. From East, the short swipe at 135
    // degrees picks North, which lies at about 147, over Middle, which lies straight left at 180.
    for (const auto& stroke : strokes) {
        Stroke(stroke.way, stroke.frames);
        EXPECT_EQ(RemoteSelection(), stroke.selection);
    }
    // The single note also shows that the hops themselves clicked nothing.
    Tap("Select");
    EXPECT_EQ(Tally::Take(), "North");

    // With its target gone the cursor moves on by itself, to Middle at about 251 units from North
    // and not to East at about 455.
    NodeNamed("North").SetActive(false);
    RunSeconds(0.6f);
    EXPECT_EQ(RemoteSelection(), "Middle");
}

TEST_F(InputSourcesTest, TheRemoteWalksOnlyInPadModeToWhichAMenuReturnsIt) {
    Begin(Platform::TvOS);
    Tap("Tab");
    VirtualKeyboard::Press("Right");
    EXPECT_EQ(Walking(), 0);

    // Right is still held through both screen changes. The hero walks afterwards without a new
    // press because the return to the game left the remote in pad mode.
    CanvasSwitcher::instance()->showScreenNow(CanvasSwitcher::LOADING, false);
    RunFrames();
    EXPECT_EQ(*PlayerCursor::alpha, 0);
    CanvasSwitcher::instance()->showScreenNow(CanvasSwitcher::GAME, false);
    EXPECT_EQ(Walking(), 1);
}

}  // namespace
