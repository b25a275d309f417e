/*
 * Drives buttons, toggles, sliders, scrollers and pagers with virtual touch, mouse and keyboard
 * input and checks their callbacks, selection and geometry. A test loads its scene from text
 * through Show, which runs a frame so that the layout is ready, and then sends input with Tap,
 * Drag and Type. These run frames themselves, because input takes effect when a frame runs. The
 * pager tests reuse this fixture and fill their row of pages by code. Coordinates are pixels, with
 * y pointing up.
 */
#include "engine/input/virtual_devices.h"
#include "engine/platform/window.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/toggle_button.h"
#include "engine/ui/controls/track_control.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/events/ray_caster.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using testing::ElementsAre;

class UiControlsTest : public EngineTest {
protected:
    /// On a canvas of 1280 by 720 pixels, with game time frozen as it is in a menu.
    void Show(std::string_view children) {
        Load(fmt::format(
            "{{name: Screen, components: {{Canvas: {{}}, EventRouter: {{}}, FadeGroup: {{}}}}, children: [{}]}}",
            children));
        // Whatever still moves in these tests, such as a list springing back or a page gliding in,
        // must therefore run on time that this scale does not stop.
        Clock::SetScale(0);
        RunFrames();
    }

    void Tap(Vec2 point) { Drag(point, point, 1); }

    // Moves in equal steps, a frame for each, and ends exactly on the target. framesHeld then
    // keeps the finger still, which lets the speed of the swipe die down; with 0 it is let go in
    // motion.
    void Drag(Vec2 from, Vec2 to, int frames, int framesHeld = 0) {
        VirtualTouchScreen::Press(from);
        RunFrames();
        for (int i = 1; i <= frames; ++i) {
            VirtualTouchScreen::Move(Lerp(from, to, static_cast<float>(i) / frames));
            RunFrames();
        }
        RunFrames(framesHeld);
        VirtualTouchScreen::Release(to);
        RunFrames();
    }

    void Type(std::string_view key) {
        VirtualKeyboard::Press(key);
        RunFrames();
        VirtualKeyboard::Release(key);
        RunFrames();
    }

    static std::string Selected() { return EventRouter::Current()->Selected()->Name(); }
    // Asks the ray caster directly, with no input and no frame; an empty name means that nothing
    // was hit.
    static std::string Under(Vec2 point) {
        const Ref<Node> node = RayCaster::Pick(point).node;
        return node ? node->Name() : "";
    }

    static constexpr Vec2 kMiddle{640, 360};
};

TEST_F(UiControlsTest, AButtonAnswersTapAndSubmitOnlyWhileUsable) {
    Show(
        "{name: Play, components: {AnchoredRect: {}, PushButton: {}}, children: [{name: Icon, components: {Panel: "
        "{}}}]}");
    PushButton& play = *On<PushButton>("Play");
    int clicks = 0;
    play.onClick.Listen(nullptr, [&] { ++clicks; });
    // Gives 2 when tap and key both click, and sets the count back to 0 for the next call. The tap
    // comes first because it leaves the button selected, and Return goes to the selection.
    const auto tryBoth = [&] {
        Tap(kMiddle);
        Type("Return");
        return std::exchange(clicks, 0);
    };
    EXPECT_EQ(tryBoth(), 2);

    Drag(kMiddle, {10, 10}, 3);
    EXPECT_EQ(clicks, 0);

    play.interactable = false;
    EXPECT_EQ(tryBoth(), 0);
    play.interactable = true;
    On<FadeGroup>("Screen")->interactable = false;
    EXPECT_EQ(tryBoth(), 0);
    On<FadeGroup>("Screen")->interactable = true;
    On<Canvas>("Screen")->SetEnabled(false);
    EXPECT_EQ(tryBoth(), 0);
}

TEST_F(UiControlsTest, PointersFindWhatIsOnTopAndInView) {
    Show(R"({name: Back, components: {Panel: {}}},
            {name: Window, components: {AnchoredRect: {}, ClipMask: {}},
             children: [{name: Wide, components: {AnchoredRect: {size: [400, 50]}, Panel: {}}}]},
            {name: Words, components: {TextBox: {text: Hello}}},
            {name: Ghost, components: {Panel: {}, FadeGroup: {blocksPointers: false}}},
            {name: Unborn, scale: 0, components: {PushButton: {}}})");
    EXPECT_EQ(Under(kMiddle), "Wide");
    // x 740 is within Wide, which spans 440 to 840, but outside Window's clip of 590 to 690, so
    // Back is hit.
    EXPECT_EQ(Under(kMiddle + Vec2(100, 0)), "Back");

    // Only a live group can let pointers through, and a disabled canvas inside keeps them out.
    FadeGroup& ghostly = *On<FadeGroup>("Ghost");
    ghostly.SetEnabled(false);
    EXPECT_EQ(Under(kMiddle), "Ghost");
    ghostly.SetEnabled(true);
    EXPECT_EQ(Under(kMiddle), "Wide");
    ghostly.blocksPointers = true;
    EXPECT_EQ(Under(kMiddle), "Ghost");
    // The group blocks pointers again by now, so it is the disabled canvas alone that takes Ghost
    // out.
    NodeNamed("Ghost").Add<Canvas>()->SetEnabled(false);
    EXPECT_EQ(Under(kMiddle), "Wide");

    Load("{name: Popup, components: {Canvas: {sortingOrder: -1}, Panel: {}}}");
    RunFrames();
    EXPECT_EQ(Under(kMiddle), "Wide");
    On<Canvas>("Popup")->sortingOrder = 1;
    EXPECT_EQ(Under(kMiddle), "Popup");
}

TEST_F(UiControlsTest, NavigationFollowsLinksOrFindsTheNearestUsableControl) {
    Show(R"({name: Start, components: {AnchoredRect: {x: -300}, PushButton: {navigation: {down: ../Fixed}}}},
            {name: Locked, components: {AnchoredRect: {x: -150}, PushButton: {interactable: false}}},
            {name: Askew, components: {AnchoredRect: {offset: [-100, 250]}, PushButton: {}}},
            {name: Next, components: {AnchoredRect: {x: 100}, PushButton: {}}},
            {name: NextPage, components: {AnchoredRect: {x: 900}, PushButton: {}}},
            {name: Fixed, components: {AnchoredRect: {offset: [-500, 250]}, PushButton: {navigation: {mode: Explicit}}}})");
    Load(
        "{name: Other, components: {Canvas: {}}, children: [{name: Alien, components: {AnchoredRect: {x: 300}, "
        "PushButton: {}}}]}");
    On<Focusable>("Start")->Select();

    // The steps build on one another. Right from Start skips Locked; the second Right stays on
    // Next, as NextPage is off the canvas and Alien on another one. From Askew at x 540, Start and
    // Next are equally far, 200 to either side, and Start must win. Its link then leads Down to
    // Fixed, although that lies higher up, and Fixed, being Explicit without a link to the right,
    // keeps the selection.
    const std::pair<const char*, const char*> steps[] = {{"Right", "Next"}, {"Right", "Next"}, {"Up", "Askew"},
                                                         {"Down", "Start"}, {"Down", "Fixed"}, {"Right", "Fixed"}};
    for (const auto& [key, arrival] : steps) {
        Type(key);
        EXPECT_EQ(Selected(), arrival) << key;
    }
}

TEST_F(UiControlsTest, AToggleReportsEachRealChangeButNotBeingLoaded) {
    Show(R"({name: Sound, components: {AnchoredRect: {}, ToggleButton: {
                onChanged: {target: ../Witness, call: Node.SetActive}, isOn: true, onMark: ./Tick}},
             children: [{name: Tick, active: false}]}, {name: Witness, active: false})");
    EXPECT_FALSE(NodeNamed("Witness").IsActive());
    EXPECT_TRUE(NodeNamed("Tick").IsActive());

    ToggleButton& toggle = *On<ToggleButton>("Sound");
    std::vector<bool> heard;
    toggle.onChanged.Listen(nullptr, [&](bool on) { heard.push_back(on); });
    // The tap turns the toggle off, so SetOn(false) changes nothing and goes unreported.
    // SetOn(true) is the second report, and it also activates Witness through the listener loaded
    // with the scene.
    Tap(kMiddle);
    EXPECT_FALSE(NodeNamed("Tick").IsActive());
    toggle.SetOn(false);
    toggle.SetOn(true);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_TRUE(NodeNamed("Witness").IsActive());
}

TEST_F(UiControlsTest, ASliderFollowsPointerKeysAndCode) {
    Show(R"({name: Volume, components: {AnchoredRect: {size: [400, 40]},
                                        ValueSlider: {value: 5, maxValue: 10, handle: ./Knob, fill: ./Fill}},
             children: [{name: Fill, components: {AnchoredRect: {anchor: Fill}}},
                        {name: Knob, components: {AnchoredRect: {size: [40, 40]}}}]})");
    ValueSlider& slider = *On<ValueSlider>("Volume");
    std::vector<int> heard;
    slider.onChanged.Listen(nullptr, [&](float value) { heard.push_back(RoundToInt(value)); });

    // The track runs from x 440 to 840, 40 pixels to a unit. The press at 655 grabs the knob off
    // its centre without moving it, and dragging 80 pixels adds 2 to the 5.
    Drag(kMiddle + Vec2(15, 0), kMiddle + Vec2(95, 0), 1);
    // This misses the knob, now at 720, so the value jumps to (520 - 440) / 40 = 2.
    Tap(kMiddle - Vec2(120, 0));
    EXPECT_THAT(NodeNamed("Knob").Position2D(), IsNear(Vec2(520, 360)));
    EXPECT_NEAR(On<AnchoredRect>("Fill")->Width(), 80, 0.01f);
    Type("Right");
    // Clamped to 10, so the next call is no change and is not heard.
    slider.SetValue(50);
    slider.SetValue(10);
    EXPECT_THAT(heard, ElementsAre(7, 2, 3, 10));
}

TEST_F(UiControlsTest, AListScrollsByDragWheelAndBarAndSpringsBack) {
    Show(
        R"({name: View, components: {AnchoredRect: {size: [400, 400]}, Scroller: {content: ./List, verticalBar: ../Bar}},
             children: [{name: List, components: {AnchoredRect: {anchor: TopEdge, height: 1600}, PushButton: {}}}]},
            {name: Bar, components: {AnchoredRect: {x: 300, size: [20, 400]}, ScrollTrack: {direction: BottomToTop, handle: ./Grip}},
             children: [{name: Grip, components: {AnchoredRect: {anchor: Fill}}}]})");
    Scroller& view = *On<Scroller>("View");
    On<PushButton>("List")->onClick.Listen(nullptr, [] { ADD_FAILURE() << "a drag is no click"; });
    EXPECT_THAT(view.Position(), IsNear(Vec2(0, 1)));

    Drag(kMiddle, kMiddle - Vec2(0, 150), 5, 30);
    EXPECT_GT(view.Position().y, 1);
    RunSeconds(1);
    EXPECT_EQ(view.Position().y, 1);

    // A list of 1600 in a view of 400 leaves 1200 to scroll, so 120 pixels give 1 - 0.1 = 0.9.
    // Without the 40 frames of holding still the list would glide further.
    Drag(kMiddle, kMiddle + Vec2(50, 120), 5, 40);
    RunSeconds(1);
    EXPECT_THAT(view.Position(), IsNear(Vec2(0, 0.9f)));
    EXPECT_NEAR(On<ScrollTrack>("Bar")->Value(), 0.9f, 0.001f);
    EXPECT_NEAR(On<AnchoredRect>("Grip")->Height(), 100, 0.01f);

    // The 60 pixels alone would lead to 0.85; the rest has to come from the glide.
    Drag(kMiddle, kMiddle + Vec2(0, 60), 3);
    RunSeconds(3);
    EXPECT_LT(view.Position().y, 0.75f) << "it glides on";

    // The bar starts at y 160 and its grip is 100 tall, so the grip's centre cannot go below 210,
    // and a tap at 170 ends at exactly 0.
    Tap({940, 170});
    EXPECT_EQ(view.Position().y, 0);
    VirtualMouse::Move(kMiddle);
    VirtualMouse::TurnWheel({0, 2});
    RunFrames();
    EXPECT_GT(view.Position().y, 0.05f);
}

class PagerTest : public UiControlsTest {
protected:
    Pager& ShowPages(int count, float width) {
        Show(R"({name: Drum, components: {Pager: {content: ./Pages}},
                 children: [{name: Pages, components: {AnchoredRect: {anchor: LeftEdge}, RowLayout: {}, FitContent: {width: true}}}]})");
        for (int i = 0; i < count; ++i)
            Node::Create("Page", NodeNamed("Pages"))->Add<AnchoredRect>()->SetExtraSize({width, 100});
        RunFrames(2);
        return *On<Pager>("Drum");
    }
};

TEST_F(PagerTest, JumpsAtOnceAndGlidesToPages) {
    Pager& pager = ShowPages(5, 1280);
    float heard = -1;
    pager.onScrolled.Listen(nullptr, [&](Vec2 position) { heard = position.x; });

    pager.SetEnabled(false);
    pager.JumpToPage(99);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(pager.CurrentPage(), 4);

    pager.SetEnabled(true);
    // The calls add up because CurrentPage is the goal and changes at once, while NearestPage
    // tells where the view is and still says 4 after one frame.
    pager.ScrollBack();
    pager.ScrollBack();
    RunFrames();
    EXPECT_EQ(pager.CurrentPage(), 2);
    EXPECT_EQ(pager.NearestPage(), 4);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(heard, 0.5f);

    pager.ScrollToPageOf(*Node::Create("Button", pager.Pages()[1]));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(heard, 0.25f);

    // The pages stay 1280 wide in a view of 1000, so page 1 must be centred anew, at 500.
    Window::Resize({1000, 720});
    RunFrames(2);
    EXPECT_NEAR(pager.Pages()[1]->Position().x, 500, 0.01f);
}

TEST_F(PagerTest, FindsPagesThatCodePlacedAndThatNeverWoke) {
    Show(R"({name: Drum, components: {Pager: {content: ./Pages}}, children: [
                {name: Pages, components: {AnchoredRect: {anchor: Fill}}, children: [
                    {name: Page, active: false, components: {AnchoredRect: {anchor: Upright}}, copies: [{}, {}, {}]}]}]})");
    Pager& pager = *On<Pager>("Drum");
    // Makes room for three pages of 1280 side by side. No frame runs before the jumps, so the
    // pager has to work from the rectangles as they stand.
    pager.content->SetCornerOffsets({}, {2 * 1280, 0});
    for (int i = 0; i < 3; ++i) {
        AnchoredRect& page = AnchoredRect::Of(*pager.Pages()[i]);
        page.SetCornerOffsets({}, {1280, 0});
        page.SetOffset({1280 * (i - 1), 0});
    }
    pager.JumpToPage(1);
    EXPECT_FLOAT_EQ(pager.Position().x, 0.5f);
    pager.JumpToPage(2);
    pager.Pages()[2]->SetActive(true);
    EXPECT_THAT(pager.Pages()[2]->Position2D(), IsNear(kMiddle));
}

TEST_F(PagerTest, ADragEndsOnAPage) {
    Pager& pager = ShowPages(5, 1280);
    // Each swipe starts on the page where the last one ended. After a hold the distance decides:
    // 300 is less than half a page, 640, and falls back, while 800 turns it. Let go in motion, 150
    // pixels are enough to turn a page, and 900 still turn just one.
    const struct {
        float distance;
        int framesHeld;
        int page;
    } swipes[] = {{-300, 30, 0}, {-800, 30, 1}, {-150, 0, 2}, {-900, 0, 3}, {150, 0, 2}};
    for (const auto& [distance, framesHeld, page] : swipes) {
        Drag({1000, 300}, {1000 + distance, 300}, 5, framesHeld);
        RunSeconds(1);
        EXPECT_FLOAT_EQ(pager.Position().x, page / 4.f) << distance;
    }
}

TEST_F(PagerTest, StepsThroughNarrowPagesByHalfAViewToBothEnds) {
    Pager& pager = ShowPages(30, 100);
    std::vector<int> visited;
    const auto step = [&](void (Pager::*move)()) {
        (pager.*move)();
        visited.push_back(pager.CurrentPage());
    };
    // The pages form a strip of 3000 and the view's middle starts at 640. Adding 640 gives 1280,
    // in page 12; from its centre, 1250 + 640 = 1890 is in page 18. The third step, to 2490,
    // passes the middle's limit of 2360 and so lands on page 29.
    for (int i = 0; i < 3; ++i) step(&Pager::StepViewForward);
    // From 2360 the way back gives 1720, in page 17, then 1750 - 640 = 1110, in page 11. The last
    // step, to 510, is below the limit of 640 and lands on page 0.
    for (int i = 0; i < 3; ++i) step(&Pager::StepViewBack);
    EXPECT_THAT(visited, ElementsAre(12, 18, 29, 17, 11, 0));
}

}  // namespace
}  // namespace engine
