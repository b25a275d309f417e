/*
 * Draws gizmos through a real camera and reads the pixels back, then works the readouts, buttons,
 * terrain and pulsing node of the "devtools" scene, which the fixture loads afresh for each of its
 * tests. Shapes are placed in world units and OnScreen turns those into pixels, while Click takes
 * screen points as they are.
 */
#include "devtools/game_gizmos.h"
#include "devtools/gizmo_shapes.h"
#include "devtools/readouts.h"
#include "devtools/test_gui.h"
#include "engine/input/virtual_devices.h"
#include "engine/render/camera.h"
#include "engine/render/frustum.h"
#include "engine/render/hooks.h"
#include "engine/render/screen_text.h"
#include "engine/render/vector/terrain/terrain.h"
#include "engine/scene/clock.h"
#include "support/drawn_test.h"
#include "support/near.h"

namespace Ruvek {
namespace {

using namespace engine;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
const Color kTeal = ParseColor("#4fe0cf").value();
const Color kOrange = ParseColor("#ffb347").value();
const Color kRose = ParseColor("#e8505b").value();

// Runs a test's drawing code from the camera's hook after drawing, so the gizmos land on the
// finished picture. The function must be set before the next frame is drawn, since calling an
// empty std::function throws.
struct GizmoPainter : Component, CameraHooks {
    static void Describe(Type<GizmoPainter>&) {}
    void OnAfterDraw(Camera& camera) override { paint(camera); }

    std::function<void(Camera&)> paint;
};

class DiagnosticsTest : public DrawnTest {
protected:
    DiagnosticsTest() : DrawnTest({640, 360}) {}

    void SetUp() override {
        DrawnTest::SetUp();
        Scenes::Load("devtools");
    }

    static Vec2 OnScreen(Vec2 point) { return Vec2(Camera::Main()->WorldToScreen(ToVec3(point))); }
    Image Painted(std::function<void(Camera&)> paint) {
        // The scene's own shapes are switched off so that a colour found in the shot can come only
        // from the test.
        On<GizmoShapes>("Camera")->SetEnabled(false);
        NodeNamed("Camera").Add<GizmoPainter>()->paint = std::move(paint);
        return Shot();
    }
    /// Whether the colour shows at that point of the world, give or take a pixel.
    static bool Has(const Image& shot, Vec2 point, Color color) {
        const Vec2 pixel = OnScreen(point);
        // The index walks a 3 by 3 block around the pixel: 0 is the offset (-1, -1), 4 the pixel
        // itself and 8 is (1, 1).
        for (int i = 0; i < 9; ++i) {
            if (shot.At(pixel.x + i % 3 - 1, pixel.y + i / 3 - 1) == ToColor32(color)) return true;
        }
        return false;
    }
    void Click(Vec2 point, MouseButton button = MouseButton::Left) {
        // The pointer rests on the spot for two frames before the press, and press and release get
        // frames of their own, so code that looks once a frame meets both.
        VirtualMouse::Move(point);
        RunFrames(2);
        VirtualMouse::Press(point, button);
        RunFrames();
        VirtualMouse::Release(point, button);
        RunFrames();
    }
};

TEST_F(DiagnosticsTest, OnlyTheImmediateGizmosDraw) {
    const Image shot = Painted([](Camera&) {
        const Vec2 zigzag[] = {{-20, -6}, {-16, -6}, {-16, -2}};
        GameGizmos::DrawLineNow(zigzag);
        GameGizmos::DrawCircleNow({-6, 8}, 3, kGreen);
        GameGizmos::DrawPieNow({2, 6}, 4, 0, 90, kGreen, kRed);
        // The 3 by 2 rectangle is doubled and centred on (14, 8), so it covers x 11 to 17 and y 6
        // to 10. The checks find red near two corners and green on the left edge.
        GameGizmos::DrawRectangleNow({}, {3, 2}, kGreen, kRed, Compose({14, 8, 0}, AboutZ(0), Vec3(2)));
        GameGizmos::DrawRectangle({-14, 2}, {4, 4}, kGreen, kRed);
    });
    EXPECT_TRUE(Has(shot, {-16, -4}, kWhite));
    EXPECT_TRUE(Has(shot, {-3, 8}, kGreen));
    // The circle is only an outline, so its centre still shows the background.
    EXPECT_TRUE(Has(shot, {-6, 8}, Camera::Main()->background));
    EXPECT_TRUE(Has(shot, {4, 8}, kRed));
    // From the pie's centre (2, 6) this point lies at about 117 degrees, outside the sweep of 0 to
    // 90, though well within the radius of 4.
    EXPECT_FALSE(Has(shot, {1, 8}, kRed));
    EXPECT_TRUE(Has(shot, {16.5f, 9.5f}, kRed));
    EXPECT_TRUE(Has(shot, {11.5f, 6.5f}, kRed));
    EXPECT_TRUE(Has(shot, {11, 8}, kGreen));
    EXPECT_FALSE(Has(shot, {-14, 2}, kRed));
}

TEST_F(DiagnosticsTest, ASceneListsTheShapesToDraw) {
    const Image shot = Shot();
    EXPECT_TRUE(Has(shot, {-17, -3}, kWhite));
    EXPECT_TRUE(Has(shot, {-12.5f, 4}, kTeal));
    EXPECT_TRUE(Has(shot, {-15, 4}, Camera::Main()->background));
    EXPECT_TRUE(Has(shot, {-8, 5}, kOrange));
    EXPECT_FALSE(Has(shot, {-5, 4.5f}, kOrange));
    EXPECT_TRUE(Has(shot, {7, 7}, kRose));
}

TEST_F(DiagnosticsTest, APassIsCulledByWhereItLiesBeforeItsMatrix) {
    const Image shot = Painted([](Camera& camera) {
        const Frustum planes(camera.WorldToClip());
        GameGizmoCirclePass pass;
        pass.radius = 1;
        pass.maxAngle = 360;
        pass.center = {-10, 8, 0};
        pass.Render(&planes);
        pass.center = {100, 8, 0};
        // The matrix would bring the circle from x 100 back to 10, in full view, but the cull
        // looks at 100 and skips it.
        pass.matrix = Compose({-90, 0, 0}, AboutZ(0), Vec3(1));
        pass.Render(&planes);
    });
    EXPECT_TRUE(Has(shot, {-10, 8}, kWhite));
    EXPECT_FALSE(Has(shot, {10, 8}, kWhite));
}

TEST(GizmoPassTest, AnArcHasThirtyTwoSegmentsToATurn) {
    // One segment spans 360 / 32 = 11.25 degrees, so 90 degrees take 8 segments and 9 points in
    // either direction. A sweep of 1 degree still gets one segment, and an empty sweep has no
    // points at all.
    for (const auto& [sweep, points] : {std::pair{0, 0}, {1, 2}, {90, 9}, {-90, 9}, {720, 65}}) {
        GameGizmoCirclePass pass;
        pass.minAngle = 30;
        pass.maxAngle = 30 + sweep;
        EXPECT_EQ(pass.Rim().Count(), points) << sweep;
    }
}

TEST_F(DiagnosticsTest, TheFrameRateIsColouredAndSurvivesAPause) {
    const ScreenText& display = *On<ScreenText>("Panels");
    const std::tuple<float, const char*, Color> rates[] = {
        {20, "20.00 FPS", kGreen}, {16, "16.00 FPS", {1, 1, 0}}, {9.5f, "9.50 FPS", kRed}};
    for (const auto& [rate, text, color] : rates) {
        RunSeconds(1.3f, 1 / rate);
        EXPECT_EQ(display.text, text);
        EXPECT_EQ(display.color, color) << text;
    }

    Clock::SetScale(0);
    RunFrames(2);
    Clock::SetScale(1);
    // Time that stood still could turn the rate into a division by zero. The pattern takes only
    // digits and dots, so "inf" or "nan" would fail.
    for (int i = 0; i < 8; ++i) {
        RunFrames(1, 0.1f);
        EXPECT_THAT(display.text, testing::MatchesRegex("[0-9.]+ FPS"));
    }

    const auto alone = Node::Create("Alone")->Add<FPSHUD>();
    RunFrames();
    EXPECT_FALSE(alone->IsEnabled());
}

TEST_F(DiagnosticsTest, ThePanelsButtonsKeepItsNumberInBounds) {
    // The slab answers clicks too, so it is put away while the buttons are tested.
    On<Terrain>("Slab")->GetNode().SetActive(false);
    const Vec2 increase(400, 180);
    const Vec2 decrease(240, 180);
    TestGui& panel = *On<TestGui>("Panels");
    // Each entry is the number before, the button and the number after: 0 does not go down and 6
    // does not go up.
    const std::tuple<int, Vec2, int> clicks[] = {
        {0, decrease, 0}, {0, increase, 1}, {1, decrease, 1}, {6, increase, 6}, {6, decrease, 5}};
    for (const auto& [before, button, after] : clicks) {
        panel.displayValue = before;
        Click(button);
        EXPECT_EQ(panel.displayValue, after) << before;
    }
}

TEST_F(DiagnosticsTest, TheMouseShapesTheTerrain) {
    const auto& points = On<Terrain>("Slab")->points;
    Click({}, MouseButton::Right);
    ASSERT_EQ(points.Count(), 4);
    EXPECT_THAT(points[0].position, IsNear(Vec2(-16, 4)));

    Click(OnScreen({10, -4}));
    ASSERT_EQ(points.Count(), 5);
    // World (10, -4) is (10, 6) in the slab's own space. The point goes in at index 1, between its
    // neighbours, not at the end; the tolerance allows for clicking on whole pixels.
    EXPECT_THAT(points[1].position, IsWithin(0.1f, Vec2(10, 6)));

    // Turned 90 degrees about y, the camera looks along the plane of the terrain, so a click meets
    // no spot on it.
    NodeNamed("Camera").SetLocalAngles({0, 90, 0});
    Click({10, 10});
    EXPECT_EQ(points.Count(), 5);
}

TEST_F(DiagnosticsTest, TheScaleSwingsBetweenItsBounds) {
    const Node& pulse = NodeNamed("Pulse");
    EXPECT_TRUE(RunUntil([&] { return pulse.LocalScale().z < 5; }, 1));
    EXPECT_TRUE(RunUntil([&] { return pulse.LocalScale().z > 8; }, 1));
    // The wait ends on the first frame with z above 8, which is how 8.1 comes to be read; x is 0.7
    // lower there.
    EXPECT_THAT(pulse.LocalScale(), IsNear(Vec3(7.4f, 8.1f, 8.1f)));
    EXPECT_TRUE(RunUntil([&] { return pulse.LocalScale().z < 5; }, 1));
}

}  // namespace
}  // namespace Ruvek
