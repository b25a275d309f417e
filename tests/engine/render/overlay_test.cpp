/*
 * Checks what is painted over a finished frame: clips, nested masks, and the immediate GUI with
 * its texts, textures and buttons. Painter tests run a frame, paint an overlay and capture the
 * screen, in that order. GUI tests put a component in the scene whose callback issues the GUI
 * calls, and drive it with whole frames or with direct runs that need no drawing. The painter and
 * captures measure y from the bottom, the GUI from the top, so several points are converted
 * between the two.
 */
#include "engine/input/virtual_devices.h"
#include "engine/render/gui.h"
#include "engine/render/painter.h"
#include "engine/render/screen_text.h"
#include "engine/render/texture.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, 200, 100};

class GuiProbe : public Component {
public:
    static void Describe(Type<GuiProbe>&) {}

    void OnGui() override { draw(); }

    // It has no default, so a test must set it before the GUI first runs; calling an empty
    // std::function throws.
    std::function<void()> draw;
};
RUVEK_REGISTER(GuiProbe);

Geometry Quad(const Rect& rect) {
    Geometry geometry;
    geometry.AddQuad(rect);
    return geometry;
}

class OverlayTest : public DrawnTest {
protected:
    // The frame comes first because it draws the whole screen anew and would wipe an overlay
    // painted before it.
    Image Painted(FunctionRef<void(Painter&)> paint) {
        RunFrames();
        Drawing::DrawOverlay(paint);
        return Drawing::Capture();
    }
};

TEST_F(OverlayTest, AClipCutsAndFades) {
    const Image shot = Painted([](Painter& painter) {
        // The clip spans x from 20 to 180 and y from 10 to 60, and fades in over 100 pixels from
        // the left. Pixel 70 is 50 pixels in and shows half the white.
        painter.SetClip(ClipRect{{20, 10, 160, 50}, {100, 0, 0, 0}});
        painter.Draw(Quad(kScreen), Mat4(1), {});
    });
    EXPECT_THAT(shot.At(70, 30), Shows("#808080"));
    EXPECT_THAT(shot.At(179, 59), Shows("#ffffff"));
    EXPECT_THAT(shot.At(180, 59), Shows("#000000"));
    EXPECT_THAT(shot.At(179, 60), Shows("#000000"));
    // An overlay lasts for one picture: the next frame is black again.
    EXPECT_THAT(Shot().At(179, 59), Shows("#000000"));
}

TEST_F(OverlayTest, MasksNestAndLeaveNoTrace) {
    const Image shot = Painted([](Painter& painter) {
        const auto fill = [&](Color color) { painter.Draw(Quad(kScreen), Mat4(1), {.tint = color}); };
        painter.PushMask(Quad({0, 0, 100, 100}), Mat4(1), {});
        fill({1, 0, 0, 1});
        // This mask is wider than the one around it, but a nested mask shows only where both
        // overlap, so (150, 10) stays black.
        painter.PushMask(Quad({0, 0, 200, 30}), Mat4(1), {});
        fill({0, 1, 0, 1});
        painter.PopMask();
        painter.PushMask(Quad({0, 70, 200, 30}), Mat4(1), {});
        fill({0, 0, 1, 1});
        painter.PopMask();
        painter.PopMask();
        // A mask painted at alpha 0.2 lets nothing through; otherwise the white fill would cover
        // every colour tested below.
        painter.PushMask(Quad(kScreen), Mat4(1), {.tint = kWhite.WithAlpha(0.2f)});
        fill(kWhite);
        painter.PopMask();
        // Drawn after the last pop, this corner shows that no mask is left in force.
        painter.Draw(Quad({190, 90, 10, 10}), Mat4(1), {});
    });
    EXPECT_THAT(shot.At(50, 10), Shows("#00ff00"));
    EXPECT_THAT(shot.At(50, 50), Shows("#ff0000"));
    EXPECT_THAT(shot.At(50, 90), Shows("#0000ff"));
    EXPECT_THAT(shot.At(150, 10), Shows("#000000"));
    EXPECT_THAT(shot.At(195, 95), Shows("#ffffff"));
}

TEST_F(OverlayTest, WhatAMaskShowsBlendsWithWhatLayBeneathIt) {
    Geometry triangle;
    triangle.AddTriangle(triangle.AddVertex({0, 0, 0}), triangle.AddVertex({100, 0, 0}),
                         triangle.AddVertex({0, 100, 0}));
    const Image shot = Painted([&](Painter& painter) {
        painter.Draw(Quad(kScreen), Mat4(1), {.tint = {1, 0, 0, 1}});
        painter.PushMask(triangle, Mat4(1), {});
        painter.Draw(Quad(kScreen), Mat4(1), {.tint = kWhite.WithAlpha(0.5f)});
        painter.PopMask();
        painter.Draw(Quad({150, 0, 50, 50}), Mat4(1), {.tint = {0, 0, 1, 0.5f}});
    });
    // The point is inside the triangle, where half white over red gives #ff8080. The red has to
    // survive beneath the mask for this.
    EXPECT_THAT(shot.At(10, 10), Shows("#ff8080"));
    // Inside the mask's bounds, but not its shape.
    EXPECT_THAT(shot.At(90, 90), Shows("#ff0000"));
    EXPECT_THAT(shot.At(150, 75), Shows("#ff0000"));
    EXPECT_THAT(shot.At(175, 25), Shows("#800080"));
}

TEST_F(OverlayTest, AMaskLeavesNoMarkForLaterMasks) {
    const auto fill = [](Painter& painter) { painter.Draw(Quad(kScreen), Mat4(1), {}); };
    // The returned image is dropped; the call is made for the marks its two masks may leave
    // behind.
    Painted([&](Painter& painter) {
        painter.PushMask(Quad({0, 0, 50, 100}), Mat4(1), {});
        painter.PopMask();
        // Left open, as by a painting cut short.
        painter.PushMask(Quad({50, 0, 50, 100}), Mat4(1), {});
    });
    Drawing::DrawOverlay([&](Painter& painter) {
        painter.PushMask(Quad({150, 0, 50, 100}), Mat4(1), {});
        // The fill covers the whole screen, so white at x = 25 or 75 would betray a mark from the
        // closed or the open mask of the first overlay.
        fill(painter);
        painter.PopMask();
    });
    const Image masked = Drawing::Capture();
    EXPECT_THAT(masked.At(25, 50), Shows("#000000"));
    EXPECT_THAT(masked.At(75, 50), Shows("#000000"));
    EXPECT_THAT(masked.At(125, 50), Shows("#000000"));
    EXPECT_THAT(masked.At(175, 50), Shows("#ffffff"));
}

TEST_F(OverlayTest, TheGuiDrawsTextsAndTintedTexturesFromTheTopLeft) {
    const auto text = Node::Create("Text")->Add<ScreenText>();
    text->text = "60.00 FPS";
    text->color = {0, 1, 0, 1};
    const auto cursor = Texture::Create(Image(1, 1, {255, 0, 0, 255}));
    Node::Create("Cursor")->Add<GuiProbe>()->draw = [&] {
        Gui::SetTint(kWhite.WithAlpha(0.5f));
        Gui::DrawTexture({150, 10, 20, 20}, *cursor);
    };
    // The texture lies 10 to 30 pixels below the top edge, which is y from 70 to 90 counted from
    // the bottom.
    EXPECT_THAT(Shot().At(160, 80), Shows("#800000"));
    const Image corner = Drawing::Capture({0, 70, 100, 30});
    // Glyph edges are soft, so only pure green pixels are counted, and a loose lower limit keeps
    // the test free of the exact letter shapes.
    EXPECT_GT(std::ranges::count(corner.Pixels(), Color32{0, 255, 0, 255}), 50);
}

TEST_F(EngineTest, AGuiButtonClicksOnceOnReleaseEvenWithoutDrawing) {
    std::vector<int> clicked;
    Node::Create("Panel")->Add<GuiProbe>()->draw = [&] {
        for (int i = 0; i < 2; ++i) {
            // Both buttons bear the same label, so a click has to be told apart by something other
            // than the text.
            if (Gui::Button({100.f * i, 0, 80, 80}, "Same")) clicked.push_back(i);
        }
    };
    // The pointer is 40 pixels below the top, inside the second button, which spans x from 100 to
    // 180. The press lasts two runs, yet only the run that sees the release may report a click.
    for (const bool held : {false, false, true, true, false, false}) Gui::Run({140, Window::Height() - 40}, held);
    EXPECT_THAT(clicked, testing::ElementsAre(1));
}

TEST_F(EngineTest, AFingerClicksAGuiButtonAsTheMouseWould) {
    int clicks = 0;
    Node::Create("Panel")->Add<GuiProbe>()->draw = [&] {
        if (Gui::Button({100, 0, 80, 80}, "Tap")) ++clicks;
    };
    const Vec2 button(140, Window::Height() - 40);
    RunFrames();
    VirtualTouchScreen::Press(button);
    // Frames must pass between press and release, so that the GUI sees the finger held down before
    // it is lifted.
    RunFrames(2);
    VirtualTouchScreen::Release(button);
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
