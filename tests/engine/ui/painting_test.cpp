/*
 * Draws small scenes into a picture of 200 by 100 pixels and compares single pixels, counts of lit
 * ones or whole images. Show loads a camera and a canvas and returns the first shot; a test then
 * changes something and takes another with Shot. Some tests go on to send input, pick nodes
 * through the camera or count allocations. Pixel (0, 0) is at the bottom left.
 */
#include "engine/input/virtual_devices.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/focusable.h"
#include "engine/ui/events/ray_caster.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/sprite_box.h"
#include "engine/ui/visuals/texture_box.h"
#include "support/allocations.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

/// The screen is 200 by 100 pixels, and black.
class UiPaintingTest : public DrawnTest {
protected:
    Image Show(std::string_view children, std::string_view more = "") {
        Load("{name: Eye, tag: MainCamera, position: [0, 0, -10], components: {Camera: {}}}");
        Load(fmt::format("{{name: Screen, components: {{Canvas: {{}}, {}}}, children: [{}]}}", more, children));
        return Shot();
    }

    // Looks at red alone, with both bounds included, so pure green and blue count as dark.
    static int CountLit(const Image& image, int least, int most) {
        return std::ranges::count_if(image.Pixels(),
                                     [&](Color32 pixel) { return pixel.r >= least && pixel.r <= most; });
    }
};

TEST_F(UiPaintingTest, PanelsAreRoundSmoothAndPaintedInOrderUnderTheirGroups) {
    const Image shot = Show(R"(
        {name: Disc, components: {AnchoredRect: {x: -50, size: [80, 80]}, Panel: {radius: 99}}},
        {name: Frame, components: {AnchoredRect: {x: 50, size: [80, 80]}, Panel: {color: "#00ff00", outline: 10}}},
        {name: Group, components: {FadeGroup: {alpha: 0.5}}, children: [
            {name: Veil, components: {AnchoredRect: {x: -50, size: [10, 10]}, Panel: {color: "#ff0000"}}}]})");
    // Red at half alpha over the white disc keeps red at 255 and halves the other two channels.
    EXPECT_THAT(shot.At(50, 50), Shows("#ff8080"));
    EXPECT_THAT(shot.At(14, 14), Shows("#000000"));
    // A radius of 99 is cut to half the side, 40, so the panel becomes a disc with the area of a
    // circle. The corner at (14, 14) is inside its square but about 51 from the centre. The next
    // count needs pixels of middling brightness, which a hard edge would not have.
    EXPECT_NEAR(CountLit(shot, 128, 255), kPi * 40 * 40, 40);
    EXPECT_GT(CountLit(shot, 30, 220), 100);
    EXPECT_THAT(shot.At(109, 50), Shows("#000000"));
    EXPECT_THAT(shot.At(110, 50), Shows("#00ff00"));
    EXPECT_THAT(shot.At(119, 50), Shows("#00ff00"));
    EXPECT_THAT(shot.At(120, 50), Shows("#000000"));
}

TEST_F(UiPaintingTest, CanvasesGoBySortingOrderAndHideWhenDisabled) {
    Load(R"({name: Top, components: {Canvas: {sortingOrder: 2}, Panel: {color: "#0000ff"}}})");
    EXPECT_THAT(Show("", "Panel: {}").At(0, 0), Shows("#0000ff"));
    On<Canvas>("Top")->SetEnabled(false);
    EXPECT_THAT(Shot().At(199, 99), Shows("#ffffff"));
}

TEST_F(UiPaintingTest, SpritesAreSlicedAndFilled) {
    Show("{name: Box, components: {SpriteBox: {}}}");
    Image pixels(30, 30, {255, 0, 0, 255});
    pixels.Paste(Image(10, 10, {0, 0, 255, 255}), 10, 10);
    SpriteBox& box = *On<SpriteBox>("Box");
    box.sprite = Sprite::Create(Texture::Create(pixels));
    EXPECT_THAT(Shot().At(40, 50), Shows("#ff0000"));

    // Without a border the picture is stretched, and x 40 falls in its red left third. With one,
    // the red rim stays 10 pixels wide and the blue centre fills the rest, so the same pixel turns
    // blue. Three quarters of the width end at x 150.
    box.sprite->border = Vec4(10);
    box.fillAmount = 0.75f;
    Image shot = Shot();
    EXPECT_THAT(shot.At(5, 50), Shows("#ff0000"));
    EXPECT_THAT(shot.At(40, 50), Shows("#0000ff"));
    EXPECT_THAT(shot.At(149, 95), Shows("#ff0000"));
    EXPECT_THAT(shot.At(150, 95), Shows("#000000"));

    // The sweep starts at the top and goes right, so with 0.75 the quarter left out is the one at
    // the top left.
    box.fill = SpriteBox::Fill::Clockwise;
    shot = Shot();
    EXPECT_THAT(shot.At(2, 2), Shows("#ff0000"));
    EXPECT_THAT(shot.At(197, 97), Shows("#ff0000"));
    EXPECT_THAT(shot.At(2, 97), Shows("#000000"));
}

TEST_F(UiPaintingTest, ATextureThatCoversItsRectangleIsCutToIt) {
    Show("{name: Box, components: {AnchoredRect: {size: [60, 60]}, TextureBox: {fit: Cover}}}");
    Image pixels(90, 30, {255, 0, 0, 255});
    pixels.Paste(Image(30, 30, {0, 0, 255, 255}), 30, 0);
    On<TextureBox>("Box")->texture = Texture::Create(pixels);
    const Image shot = Shot();
    // To cover 60 by 60, the 90 by 30 texture is doubled to 180 by 60, and its blue middle third
    // fills the box from x 70 to 130. The red thirds fall outside and must be cut.
    EXPECT_THAT(shot.At(73, 50), Shows("#0000ff"));
    EXPECT_THAT(shot.At(67, 50), Shows("#000000"));
}

TEST_F(UiPaintingTest, AVectorPictureKeepsItsShapeWhereverItsOriginIs) {
    WriteFile("art/flag.svg",
              R"(<svg viewBox="5 -40 20 20"><rect x="5" y="-40" width="20" height="10" fill="#fff"/></svg>)");
    const Image shot = Show(R"({name: Flag, components: {PictureBox: {picture: art/flag.svg, color: "#ffff00"}}})");
    // The square picture becomes 100 by 100 in the middle of the screen, from x 50 to 150. Its
    // white bar fills the upper half and takes on the colour; the lower half stays empty.
    EXPECT_THAT(shot.At(53, 75), Shows("#ffff00"));
    EXPECT_THAT(shot.At(46, 75), Shows("#000000"));
    EXPECT_THAT(shot.At(100, 25), Shows("#000000"));
}

TEST_F(UiPaintingTest, MasksCutFadeNestAndEndWithTheirNodes) {
    const Image shot = Show(R"(
        {name: Soft, components: {AnchoredRect: {anchor: Left, size: [80, 60]}, ClipMask: {fade: [0, 0, 40, 0]}}, children: [
            {name: Inner, components: {AnchoredRect: {y: 30, size: [400, 100]}, ClipMask: {}}, children: [
                {name: Sheet, components: {AnchoredRect: {size: [400, 400]}, Panel: {}}}]}]},
        {name: Hole, components: {AnchoredRect: {x: 40, size: [60, 60]}, Panel: {radius: 30}, ShapeMask: {showsShape: false}},
         children: [{name: Half, components: {AnchoredRect: {y: 50}, Panel: {color: "#00ff00"}}}]},
        {name: After, components: {AnchoredRect: {anchor: BottomRight, size: [10, 10]}, Panel: {}}})");
    EXPECT_THAT(shot.At(20, 50), Shows("#ffffff"));
    // Soft ends at x 80 and fades over its last 40 pixels, so x 60 is about half lit.
    EXPECT_NEAR(shot.At(60, 50).r, 125, 8);
    EXPECT_THAT(shot.At(140, 60), Shows("#00ff00"));
    EXPECT_THAT(shot.At(195, 5), Shows("#ffffff"));
    // In turn: right of Soft; above Soft's top at 80, though within Inner; below Inner's bottom at
    // 30, though within Soft; in Hole's disc but below Half, where the hidden shape must not show;
    // and in Hole's square but outside its disc.
    for (const auto& [x, y] : {std::pair(85, 50), {20, 85}, {20, 25}, {140, 40}, {166, 76}})
        EXPECT_THAT(shot.At(x, y), Shows("#000000")) << x << ", " << y;
}

TEST_F(UiPaintingTest, TextIsAsCrispOnAScaledCanvasAsAtItsOwnSize) {
    const char* words = "{{name: Words, components: {{TextBox: {{text: Říp 骨, size: {}}}}}}}";
    const Image plain = Show(fmt::format(fmt::runtime(words), 48));
    // Makes sure that there is text at all, as two black pictures would also be equal.
    EXPECT_GT(CountLit(plain, 250, 255), 400);
    DestroyNow(NodeNamed("Screen"));
    // A canvas of 50 by 25 units on 200 by 100 pixels is scaled by 4, so size 12 comes out at 48
    // pixels.
    const Image scaled = Show(fmt::format(fmt::runtime(words), 12), "ScreenFit: {referenceSize: [50, 25]}");
    EXPECT_TRUE(std::ranges::equal(plain.Pixels(), scaled.Pixels()));
}

TEST_F(UiPaintingTest, TextOutlivesTheGlyphAtlasFillingUp) {
    const Image before = Show(R"({name: Words, components: {TextBox: {text: Dog, align: Left}}},
                                 {name: Hog, components: {AnchoredRect: {x: 9000, size: [9000, 9000]}, TextBox: {}}})");
    TextBox& hog = *On<TextBox>("Hog");
    hog.text = "いろはにほへとちりぬるを";
    // Hog is far off the screen, so its 20 sizes of 12 characters may use up glyph room but must
    // leave no trace in the shot; Dog has to stay the same to the pixel.
    for (hog.size = 150; hog.size < 250; hog.size += 5)
        ASSERT_TRUE(std::ranges::equal(before.Pixels(), Shot().Pixels())) << hog.size;
}

TEST_F(UiPaintingTest, TheFocusRingShowsForKeysAndNotForThePointer) {
    Show(R"({name: Play, components: {AnchoredRect: {size: [80, 40]}, PushButton: {ringColor: "#00ffff"}}})",
         "EventRouter: {}");
    // The button ends at y 70, so this pixel shows nothing but the ring.
    EXPECT_THAT(Shot().At(100, 75), Shows("#000000"));
    On<Focusable>("Play")->Select();
    EXPECT_THAT(Shot().At(100, 75), Shows("#00ffff"));
    VirtualMouse::Press({100, 50});
    VirtualMouse::Release({5, 5});
    EXPECT_THAT(Shot().At(100, 75), Shows("#000000"));
    // There is no other control to move to, so the key just brings the ring back on Play.
    VirtualKeyboard::Press("Down");
    EXPECT_THAT(Shot().At(100, 75), Shows("#00ffff"));
}

class Wedge : public Visual {
public:
    static void Describe(Type<Wedge>& type) { type.Base<Visual>(); }

    void BuildMesh(Geometry& mesh) override {
        // Covers the half of its rectangle below the diagonal from upper left to lower right,
        // which shows whether a canvas is turned or mirrored.
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1)})
            mesh.AddVertex(ToVec3(Area().LocalRect().PointAt(corner)), ToColor32(color));
        mesh.AddTriangle(0, 1, 2);
    }
};

TEST_F(UiPaintingTest, ACanvasInTheWorldIsSeenAndPickedThroughTheCamera) {
    Show("");
    Load(R"({name: Sign, position: [5, 0], scale: 0.01,
             components: {Canvas: {inWorld: true}, CanvasRayCaster: {}, AnchoredRect: {size: [400, 400]}}})")
        ->Add<Wedge>();
    const Image shot = Shot();
    // The points fit 10 pixels to a world unit: the sign is 400 * 0.01 = 4 units wide and covers x
    // 130 to 170 and y 30 to 70. The second point is in it but beyond the wedge's diagonal, the
    // third is left of it.
    EXPECT_THAT(shot.At(135, 35), Shows("#ffffff"));
    EXPECT_THAT(shot.At(165, 65), Shows("#000000"));
    EXPECT_THAT(shot.At(125, 35), Shows("#000000"));
    EXPECT_EQ(RayCaster::Pick(Vec2(135, 35)).node, &NodeNamed("Sign"));
    EXPECT_FALSE(RayCaster::Pick(Vec2(125, 35)).node);
}

TEST_F(UiPaintingTest, ASteadyMenuAllocatesNothing) {
    Show(
        R"({name: List, components: {ColumnLayout: {itemWidth: Fill, itemHeight: Preferred}, Panel: {radius: 9}}, children: [
                {name: Words, components: {TextBox: {text: A caption that is too long for one line}, PushButton: {}}}]})");
    // Lets layout, text and buffers settle first, so that the count covers frames in which nothing
    // changes.
    RunFrames(3);
    const std::size_t before = AllocationCount();
    RunFrames(2);
    EXPECT_EQ(AllocationCount(), before);
}

}  // namespace
}  // namespace engine
