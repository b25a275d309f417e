/*
 * Draws terrain through a camera and compares single pixels, and the collider beside it, with what
 * the outline calls for. `LoadGround` writes the style file before it loads the camera and the
 * ground that names it; `At` then looks a world point up in a taken picture. Counts of allocations
 * and draw calls cover what a picture can't show.
 */
#include "engine/render/vector/terrain/terrain.h"

#include "engine/content/files.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "support/allocations.h"
#include "support/drawn_test.h"

namespace engine {
namespace {

/// The screen shows x from -8 to 8 and y from -4 to 4.
class TerrainTest : public DrawnTest {
protected:
    // With a camera of size 4, the 320 rows span 8 units, so a unit is 40 pixels and the 640
    // columns span 16 units.
    TerrainTest() : DrawnTest({640, 320}) {}

    Ref<Terrain> LoadGround(std::string_view style, std::string_view fields) {
        WriteFile("style.yaml", fmt::format("{{asset: TerrainStyle, {}}}", style));
        Load("{name: Camera, position: [0, 0, -10], components: {Camera: {size: 4}}}");
        return Load(fmt::format("{{name: Ground, components: {{Terrain: {{style: style, {}}}}}}}", fields))
            ->Get<Terrain>();
    }

    // Needs a node named Camera in the loaded scene, and a picture taken with that camera where it
    // still stands.
    static Color32 At(const Image& shot, Vec2 world) {
        const Vec3 pixel = On<Camera>("Camera")->WorldToScreen(ToVec3(world));
        return shot.At(pixel.x, pixel.y);
    }
};

TEST_F(TerrainTest, PictureAndColliderFollowOneOutline) {
    const Ref<Terrain> ground =
        LoadGround("top: '#fff', bottom: '#fff'",
                   "rounding: 0, points: [[-7, -3], [-7, 2, 3], [0, 2], [-2, -1, 1], [7, 0], [7, -3]]");
    const Image shot = Shot();
    // The third number of the corner at (-7, 2) rounds it away although `rounding` is 0, while the
    // corner at (7, 0) stays sharp.
    EXPECT_THAT(At(shot, {-6.8f, 1.8f}), Shows("#000000"));
    EXPECT_THAT(At(shot, {6.9f, -0.1f}), Shows("#ffffff"));
    for (float x = -7.49f; x < 7.5f; x += 0.25f) {
        for (float y = -3.49f; y < 3; y += 0.25f) {
            const int white = At(shot, {x, y}).r;
            // A grey pixel is only partly covered by the edge, so it can't say which side its
            // point is on.
            if (white != 0 && white != 255) continue;
            ASSERT_EQ(ground->Get<PolygonCollider>()->Contains({x, y}), white == 255) << x << ", " << y;
        }
    }
}

TEST_F(TerrainTest, BandsLieOnTopAndStrataStayInside) {
    // The top is at y = 2. The band reaches down 0.3 to 1.7, and its hem up to 0.4 further, so y =
    // 1.4 is green at x = 0.5 but red at x = 0. The stratum fills y from 1 to 0 and is cut off at
    // the side, x = 4.
    const Ref<Terrain> ground = LoadGround(R"(top: '#f00', bottom: '#f00',
        strata: [{color: '#00f', depth: 1, thickness: 1, wave: 0}],
        bands: [{color: '#0f0', thickness: 0.3, hemWidth: 1, hemDepth: 0.4, irregularity: 0, overhang: 0}])",
                                           "solid: false, rounding: 0, points: [[-4, 2], [4, 2], [4, -2], [-4, -2]]");
    const Image shot = Shot();
    EXPECT_THAT(At(shot, {0, 1.9f}), Shows("#00ff00"));
    EXPECT_THAT(At(shot, {0.5f, 1.4f}), Shows("#00ff00"));
    EXPECT_THAT(At(shot, {0, 1.4f}), Shows("#ff0000"));
    EXPECT_THAT(At(shot, {3.9f, 0.5f}), Shows("#0000ff"));
    EXPECT_THAT(At(shot, {4.06f, 0.5f}), Shows("#000000"));
    EXPECT_THAT(At(shot, {3.9f, -1.9f}), Shows("#ff0000"));
    EXPECT_FALSE(ground->Get<PolygonCollider>());
}

TEST_F(TerrainTest, LongGroundHasNoSeamsAndIsMadeOnlyWhereSeen) {
    // Half-transparent white over black gives one even grey. Where two pieces overlapped, the
    // pixel would be blended twice and come out lighter; a gap would be darker.
    LoadGround("top: '#ffffff80', bottom: '#ffffff80'", "points: [[-2003, 1], [2000, 1], [2000, -5], [-2003, -5]]");
    // 0.013 units are 0.52 pixels, which takes the ground off the pixel grid.
    NodeNamed("Camera").SetPosition(Vec2(0.013f, 0));
    const Image shot = Shot();
    for (int x = 0; x < shot.Width(); ++x) ASSERT_THAT(shot.At(x, 100), Shows("#808080")) << x;

    RunFrames(3);
    const std::size_t steady = AllocationCount();
    RunFrames(3);
    EXPECT_EQ(AllocationCount(), steady);
    // So far away, ground comes into view that wasn't made yet, and making it allocates.
    NodeNamed("Camera").SetPosition(Vec2(1000, 0));
    RunFrames();
    EXPECT_GT(AllocationCount(), steady);
}

TEST_F(TerrainTest, ScatterRepeatsForASeedAndKeepsToItsPlace) {
    WriteFile("dot.svg", "<svg viewBox='-20 -20 40 40'><circle r='20' fill='#f00'/></svg>");
    const Ref<Terrain> ground = LoadGround(
        "top: '#00f', bottom: '#00f', scatter: [{pictures: [dot.svg], place: Buried, spacing: 0.2, depth: [0, 4]}]",
        "points: [[-6, 2], [6, 2], [0, -2]]");
    const auto pixelsWith = [&](int seed) {
        ground->seed = seed;
        ground->Rebuild();
        const Image shot = Shot();
        return std::vector(shot.Pixels().begin(), shot.Pixels().end());
    };
    // Ground is blue, dots are red and the background is black, so this tells covered pixels from
    // empty ones. Equal covered areas for both seeds mean that no dot sticks out of the ground.
    const auto lit = [](Color32 pixel) { return pixel.r + pixel.b > 0; };
    const auto first = pixelsWith(1);
    const auto other = pixelsWith(2);
    EXPECT_TRUE(first == pixelsWith(1));
    EXPECT_FALSE(first == other);
    EXPECT_TRUE(std::ranges::equal(first, other, {}, lit, lit));
}

TEST_F(TerrainTest, CanBeReshapedWhileRunning) {
    const Ref<Terrain> ground = LoadGround("top: '#fff', bottom: '#fff'", "points: []");
    EXPECT_THAT(At(Shot(), {0, 0}), Shows("#000000"));

    for (const Vec2& point : {Vec2(-4, 1), Vec2(4, 1), Vec2(4, -1), Vec2(-4, -1)}) ground->AddPoint(point);
    // The new point goes into the edge it lies by: (0, 3) between the first two points, at index
    // 1, and (-6, 0) into the closing edge from the last point to the first, at index 5.
    ground->InsertPoint({0, 3});
    ground->InsertPoint({-6, 0});
    ground->Rebuild();
    // The collider is remade by a call of its own, apart from the picture.
    ground->RecreateCollider();
    EXPECT_EQ(ground->points[1].position, Vec2(0, 3));
    EXPECT_EQ(ground->points[5].position, Vec2(-6, 0));
    EXPECT_THAT(At(Shot(), {0, 2.5f}), Shows("#ffffff"));
    EXPECT_TRUE(ground->Get<PolygonCollider>()->Contains({0, 2.5f}));

    ground->ClearPoints();
    ground->RecreateCollider();
    EXPECT_FALSE(ground->Get<PolygonCollider>()->Contains({0, 0}));
}

// Four insides cut the one batch into five parts, and 4 + 5 gives the nine draw calls.
TEST_F(TerrainTest, TheMeadowIsOneBatchBesideTheLargeOpaqueInsidesOfItsShapes) {
    Load(Files::Read("scenes/meadow.yaml").value());
    EXPECT_THAT(At(Shot(), {-4.5f, -0.03f}), Shows("#8fcb5c"));
    // Each of the four large insides goes unblended in a batch of its own, and splits the one batch around it.
    EXPECT_EQ(Drawing::DrawCallCount(), 9);
}

}  // namespace
}  // namespace engine
