/*
 * Drives a vertical list nested in a horizontal pager, by touch and by direct calls, and compares
 * where the two end up. Positions run from 0 to 1, and the list's vertical 1 is its top. The
 * fixture builds one inline scene and hands its list and pager to the tests, which cover the
 * choice between the two on a swipe, a glide that is interrupted, and snapping to stops.
 */
#include "engine/input/virtual_devices.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/track_control.h"
#include "support/engine_test.h"
#include "ui/scrolling/scroll_rect_ex.h"
#include "ui/scrolling/scroll_snap.h"

namespace Ruvek {
namespace {

using engine::Vec2;

/// A list, three screens high, on the first of two pages.
class ScrollingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Load(R"(
name: Screen
components:
  Canvas: {}
  EventRouter: {}
  Pager: {content: ./Pages}
  ScrollRectSnapZ: {mainScrollRect: .}
children:
  - {name: Bar, components: {AnchoredRect: {size: [0, 0]}, ScrollTrack: {}, ScrollbarSnap: {mainScrollbar: .}}}
  - name: Pages
    components: {AnchoredRect: {anchor: Left, size: [2560, 720]}}
    children:
      - name: List
        components:
          AnchoredRect: {anchor: Left, size: [1280, 720]}
          ScrollRectEx: {content: ./Rows}
          ResetScroll: {scrollRect: .}
        children:
          - name: Rows
            components: {AnchoredRect: {anchor: TopEdge, height: 2160}}
            children: [{name: Row, components: {AnchoredRect: {anchor: Top, y: -540}}}]
      - {name: Other, components: {AnchoredRect: {anchor: Right, size: [1280, 720]}}}
)");
        list = On<ScrollRectEx>("List");
        pager = On<engine::Pager>("Screen");
        RunSeconds(0.3f);
    }

    engine::Ref<ScrollRectEx> list;
    engine::Ref<engine::Pager> pager;
};

TEST_F(ScrollingTest, ASwipeAcrossTheListMovesThePagerInstead) {
    // The larger component decides: (-90, 60) moves the pager and (-60, 90) the list, and the tie
    // (-80, 80) goes to the list as well.
    for (const auto& [swipe, turnsPage] : {std::pair{Vec2(-90, 60), true}, {{-60, 90}, false}, {{-80, 80}, false}}) {
        // Both go back to their starts, since the swipe before has moved one of them.
        list->SetVerticalPosition(1);
        pager->JumpToPage(0);
        const Vec2 start(640, 300);
        engine::VirtualTouchScreen::Press(start);
        RunFrames();
        engine::VirtualTouchScreen::Move(start + swipe);
        RunFrames();
        EXPECT_EQ(pager->Position().x > 0, turnsPage);
        EXPECT_EQ(list->Position().y < 1, !turnsPage);
        engine::VirtualTouchScreen::Release(start + swipe);
        RunFrames();
    }
}

TEST_F(ScrollingTest, ANewGlideStartsWhereTheLastOneHadGot) {
    // With the clock stopped, the glide gets on only if it does not follow scaled time.
    engine::Clock::SetScale(0);
    list->ScrollToVertical(-3, true);
    RunFrames(8);
    const float midway = list->Position().y;
    EXPECT_NEAR(midway, 0.5f, 0.1f);
    // A new target must not make the list jump, so the position right after the call is still
    // midway. The row lies 540 below the top of 2160, and 1 - 540/2160 is the 0.75 it ends at.
    list->ScrollToVertical(*On<engine::AnchoredRect>("Row"));
    EXPECT_NEAR(list->Position().y, midway, 1e-3);
    RunSeconds(0.3f);
    EXPECT_NEAR(list->Position().y, 0.75f, 1e-3);

    list->GetNode().SetActive(false);
    list->GetNode().SetActive(true);
    EXPECT_EQ(list->Position().y, 1);
}

TEST_F(ScrollingTest, StopsCatchOnlyWhatIsNear) {
    const auto bar = On<ScrollbarSnap>("Bar");
    // 0.40 is 0.025 from the stop at 0.375 and 0.97 is 0.03 from the one at 1, so both are caught;
    // 0.44 is 0.065 from 0.375 and stays.
    for (const auto& [value, snapped] : {std::pair{0.40f, 0.375f}, {0.44f, 0.44f}, {0.97f, 1.f}}) {
        bar->mainScrollbar->SetValue(value);
        bar->ScreenSnap();
        EXPECT_FLOAT_EQ(bar->mainScrollbar->Value(), snapped);
        pager->SetHorizontalPosition(value);
        On<ScrollRectSnapZ>("Screen")->ScreenSnap();
        EXPECT_NEAR(pager->Position().x, snapped, 1e-4);
    }
    // Numbers beyond either end are held to the ends of the bar.
    bar->setScreen(-3);
    EXPECT_EQ(bar->mainScrollbar->Value(), 0);
    bar->setScreen(20);
    EXPECT_EQ(bar->mainScrollbar->Value(), 1);
}

}  // namespace
}  // namespace Ruvek
