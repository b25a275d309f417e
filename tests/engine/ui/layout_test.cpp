/*
 * Checks where layout puts rectangles, from single anchors up to nested rows, columns and grids
 * that fit their content. Show loads children under a canvas that scales with the window and runs
 * one frame, and Place reads a rectangle back as its lower left corner and its size. Setters and
 * getters are often checked with no frame in between, so those results must be worked out on
 * demand.
 */
#include "engine/platform/window.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text_box.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

class ResizeCounter : public Widget {
public:
    static void Describe(Type<ResizeCounter>&) {}
    void OnResized() override { ++count; }

    int count = 0;
};

class UiLayoutTest : public EngineTest {
protected:
    /// On a canvas of 1280 by 720 units.
    void Show(std::string_view children) {
        Load(fmt::format("{{name: Screen, components: {{Canvas: {{}}, ScreenFit: {{}}}}, children: [{}]}}", children));
        RunFrames();
    }

    static Vec4 Place(std::string_view name) {
        const Rect rect = On<AnchoredRect>(name)->WorldRect();
        return {rect.Min(), rect.Size()};
    }
};

TEST_F(UiLayoutTest, TheShortFormsPlaceRectanglesAndSurviveCloning) {
    // Sides of a margin go left, bottom, right, top: for Fill, the width is 1280 - 10 - 30 = 1240
    // and the height 720 - 20 - 40 = 660. An edge applies a margin of two numbers to both ends, so
    // BottomEdge is 1280 - 2 * 100 = 1080 wide. Without a size, a box is 100 by 100.
    const std::pair<const char*, Vec4> cases[] = {
        {"size: [200, 100]", {540, 310, 200, 100}},
        {"anchor: TopRight, margin: 20, size: [80, 60]", {1180, 640, 80, 60}},
        {"anchor: Fill, margin: [10, 20, 30, 40]", {10, 20, 1240, 660}},
        {"anchor: BottomEdge, margin: [100, 5], height: 50", {100, 5, 1080, 50}},
        {"anchor: Left, x: 30, y: -10", {30, 300, 100, 100}},
        {"anchorMin: [0.5, 0], anchorMax: [1, 0.5], size: [0, 0]", {640, 0, 640, 360}},
    };
    for (const auto& [form, place] : cases) {
        Show(fmt::format("{{name: Group, children: [{{name: Box, components: {{AnchoredRect: {{{}}}}}}}]}}", form));
        EXPECT_THAT(Place("Box"), IsNear(place)) << form;
        Clone(Ref<Node>(NodeNamed("Box")), {.parent = NodeNamed("Group")})->SetName("Twin");
        EXPECT_THAT(Place("Twin"), IsNear(place)) << form;
        // Nodes are looked up by name, so this case's Box and Twin must go before the next ones
        // are loaded.
        DestroyNow(NodeNamed("Screen"));
    }
}

TEST_F(UiLayoutTest, TheCanvasFollowsTheWindowAndTellsWhatChangedSize) {
    Show(R"({name: Bar, components: {AnchoredRect: {anchor: TopEdge, height: 100}}},
            {name: Dot, components: {AnchoredRect: {anchor: BottomRight}}})");
    // Added after the first layout, so the counters see just the effect of the resize.
    const auto bar = NodeNamed("Bar").Add<ResizeCounter>();
    const auto dot = NodeNamed("Dot").Add<ResizeCounter>();

    Window::Resize({1000, 360});
    RunFrames(2);
    // The window is half as high, so a unit shrinks to half a pixel and 1000 pixels are 2000 units
    // wide. Bar grows from 1280 to 2000 units and is told; Dot is still 100 by 100 units, although
    // it covers fewer pixels, and is not.
    EXPECT_THAT(On<AnchoredRect>("Screen")->ExtraSize(), IsNear(Vec2(2000, 720)));
    EXPECT_THAT(Place("Bar"), IsNear(Vec4(0, 310, 1000, 50)));
    EXPECT_THAT(Place("Dot"), IsNear(Vec4(950, 0, 50, 50)));
    EXPECT_EQ(bar->count, 1);
    EXPECT_EQ(dot->count, 0);
}

TEST_F(UiLayoutTest, MovingOrReparentingTheNodeChangesTheOffset) {
    Show(R"({name: Slot, components: {AnchoredRect: {anchor: TopLeft, size: [200, 200]}}},
            {name: Item, components: {AnchoredRect: {offset: [10, 20]}}})");
    Node& item = NodeNamed("Item");
    item.SetPosition(Vec2(700, 400));
    RunFrames();
    EXPECT_THAT(On<AnchoredRect>("Item")->Offset(), IsNear(Vec2(60, 40)));

    item.SetParent(NodeNamed("Slot"));
    RunFrames();
    EXPECT_THAT(item.Position2D(), IsNear(Vec2(700, 400)));

    // Slot covers x 0 to 200 and y 520 to 720, so an offset of zero from its centre is (100, 620).
    On<AnchoredRect>("Item")->SetOffset({});
    EXPECT_THAT(item.Position2D(), IsNear(Vec2(100, 620)));
}

TEST_F(UiLayoutTest, SettingOneCornerKeepsTheOther) {
    Show("{name: Box, components: {AnchoredRect: {anchor: Fill, margin: 10}}}");
    // The offset counts from the canvas corner at (1280, 720), which puts the upper corner at
    // (2560, 720). With the lower one still at (10, 10) the size is 2550 by 710.
    On<AnchoredRect>("Box")->SetUpperOffset({1280, 0});
    EXPECT_THAT(Place("Box"), IsNear(Vec4(10, 10, 2550, 710)));
}

TEST_F(UiLayoutTest, ARowSharesSpareRoomAndSqueezesWhenThereIsNone) {
    Show(R"({name: Row, components: {AnchoredRect: {anchor: BottomLeft, size: [540, 100]},
                                     RowLayout: {padding: 10, spacing: 10, align: Left, itemWidth: Preferred}},
             children: [{name: Plain, components: {AnchoredRect: {size: [100, 40]}}},
                        {name: Off, active: false}, {name: Aside, components: {SizeHint: {ignored: true}}},
                        {name: One, components: {AnchoredRect: {}, SizeHint: {preferred: [100, -1], stretch: [1, -1]}}},
                        {name: Three, components: {AnchoredRect: {}, SizeHint: {preferred: [100, -1], stretch: [3, -1]}}}]})");
    EXPECT_THAT(Place("Plain"), IsNear(Vec4(10, 30, 100, 40)));
    // Off and Aside take neither room nor spacing. Padding and two gaps leave 540 - 20 - 20 = 500,
    // the three items want 300, and the spare 200 is split 1 to 3: One gets 100 + 50 and Three 100
    // + 150.
    EXPECT_THAT(Place("One"), IsNear(Vec4(120, 0, 150, 100)));
    EXPECT_THAT(Place("Three"), IsNear(Vec4(280, 0, 250, 100)));

    // Now 200 are left for 300. Plain keeps its 100, and One and Three are squeezed to 50 each.
    On<AnchoredRect>("Row")->SetLength(kHorizontal, 240);
    RunFrames();
    EXPECT_THAT(Place("Three"), IsNear(Vec4(180, 0, 50, 100)));
}

TEST_F(UiLayoutTest, NestedFittingSettlesInOneFrame) {
    Show(
        R"({name: List, components: {AnchoredRect: {anchor: TopLeft, width: 250}, ColumnLayout: {spacing: 5, itemWidth: Fill},
                                      FitContent: {height: true}},
             children: [{name: Words, components: {TextBox: {text: A good dog finds every last bone, size: 32},
                                                   FitContent: {height: true}}},
                        {name: Grid, components: {CellLayout: {spacing: [20, 10], align: Top}, FitContent: {height: true}},
                         children: [{name: A}, {name: B}, {name: C}]}]})");
    EXPECT_EQ(On<TextBox>("Words")->LineCount(), 3);
    EXPECT_EQ(On<TextBox>("Words")->FittedSize(), 32);
    // Three lines of text take 120, the gap 5 and the grid 210, so the list hangs down from 720 to
    // 385. Two cells and their gap make 220 of the 250, which leaves 15 on either side; a third
    // would not fit, so C starts a second row.
    EXPECT_THAT(Place("List"), IsNear(Vec4(0, 385, 250, 120 + 5 + 210)));
    EXPECT_THAT(Place("B"), IsNear(Vec4(135, 495, 100, 100)));
    EXPECT_THAT(Place("C"), IsNear(Vec4(15, 385, 100, 100)));
}

TEST_F(UiLayoutTest, TextShrinksRatherThanSplitAWordOrStickOut) {
    Show("{name: Words, components: {AnchoredRect: {size: [200, 100]}, TextBox: {text: Play, size: 40, minSize: 16}}}");
    TextBox& words = *On<TextBox>("Words");
    EXPECT_EQ(words.FittedSize(), 40);

    words.text = "Nejneobhospodařovat";
    EXPECT_LT(words.FittedSize(), 30);
    EXPECT_EQ(words.LineCount(), 1);
    EXPECT_FALSE(words.Overflows());

    // No size from 16 up can hold this, so shrinking stops at minSize and the text overflows.
    words.text = std::string(400, 'm');
    EXPECT_EQ(words.FittedSize(), 16);
    EXPECT_TRUE(words.Overflows());
}

}  // namespace
}  // namespace engine
