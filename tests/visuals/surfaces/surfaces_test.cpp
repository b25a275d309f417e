/*
 * Runs water, glass and texture mappers in a small scene and checks the meshes, colliders and
 * materials they leave on their nodes. Most tests load nodes from inline text, move the camera,
 * let frames pass and then read the geometry, because the components do their work during frames.
 * The expected numbers follow from the camera's view of 10 by 5 units, which spans 5 units to
 * either side of the point looked at. The last two tests judge drawn pixels instead.
 */
#include "core/startup/quality_settings_manager.h"
#include "engine/physics/rect_collider.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/layers.h"
#include "support/drawn_test.h"
#include "visuals/staged_test.h"
#include "visuals/surfaces/render_texture_utils.h"
#include "visuals/surfaces/uv_mapper_2d.h"
#include "visuals/surfaces/water_animator.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Vec3;

class SurfacesTest : public StagedTest<> {
protected:
    /// Without waves, with a column every half unit.
    WaterAnimator& LoadWater(float width) {
        // Doubled braces are fmt's way to write a plain one; the single pair takes the width.
        const auto water = Load(fmt::format(
            "{{name: Water, components: {{WaterAnimator: {{size: [{}, 2], waveScaleA: 0, waveScaleB: 0}}}}}}", width));
        // The mesh is built during a frame, so one has to pass before a test can read it.
        RunFrames();
        return *water->Get<WaterAnimator>();
    }

    static float SurfaceAt(float x) {
        // A column's vertices run from the surface down and share their x, so the first match is
        // the surface. A missing column throws, as any number returned for it could pass for a
        // height.
        for (const Vec3& vertex : ShapeOn(NodeNamed("Water")).vertices) {
            if (std::abs(vertex.x - x) < 0.01f) return vertex.y;
        }
        throw std::runtime_error("no column there");
    }
};

TEST_F(SurfacesTest, WaterBuildsOnlyWhatIsInView) {
    LookAt({0.2f, 0});
    WaterAnimator& water = LoadWater(100);
    const engine::Geometry& shape = ShapeOn(water.GetNode());
    // The view spans -4.8 to 5.2. Columns lie on half units, so the mesh reaches out to the next
    // ones, -5 and 5.5, while the collider below is cut to the view itself.
    EXPECT_EQ(shape.vertices.front(), Vec3(-5, 0, 0));
    EXPECT_EQ(shape.vertices[1], Vec3(-5, -0.4f, 0));
    EXPECT_EQ(shape.vertices.back(), Vec3(5.5f, -2, 0));
    // Three vertices a column, at 0, -0.4 and -2: vertices 0 to 2 are the first column and 3 to 5
    // the second, with two quads between them.
    EXPECT_THAT(std::vector(shape.triangles.begin(), shape.triangles.begin() + 12),
                testing::ElementsAre(3, 0, 1, 1, 4, 3, 4, 1, 2, 2, 5, 4));
    EXPECT_NEAR(water.boxCollider().Bounds().min.x, -4.8f, 1e-3f);
    EXPECT_NEAR(water.boxCollider().Bounds().max.x, 5.2f, 1e-3f);

    // The surface is half-way up the screen; the bottom mirrors what is 2 above it.
    EXPECT_NEAR(shape.uv2.front().y, 0.5f, 1e-3f);
    // The bottom at -2 takes the picture from height 2, which is (2 + 2.5) / 5 = 0.9 of the way up
    // the view.
    EXPECT_NEAR(shape.uv2.back().y, 0.9f, 1e-3f);
}

TEST_F(SurfacesTest, WaterThatLivedThroughTheViewsMovesIsBuiltAsIfAnew) {
    // Speed is 0 because the two waters run for different numbers of frames and are then compared
    // exactly.
    constexpr std::string_view kWater =
        "{{name: {}, position: [0, {}], components: {{WaterAnimator: {{size: [40, 2], speed: 0}}}}}}";
    LookAt({0.2f, 0});
    Load(fmt::format(kWater, "Old", 0));
    RunFrames();
    // The view now spans -1.9 to 8.1, so the columns have to shift from -5 to 5.5 over to -2 to
    // 8.5. The next move, to 3.11, keeps the same columns.
    LookAt({3.1f, 0});
    RunFrames();
    LookAt({3.11f, 0.1f});  // Within a column: only the reflection moves.
    RunFrames();
    Load(fmt::format(kWater, "New", 0));
    RunFrames();

    const engine::Geometry& old = ShapeOn(NodeNamed("Old"));
    const engine::Geometry& fresh = ShapeOn(NodeNamed("New"));
    EXPECT_EQ(old.vertices, fresh.vertices);
    EXPECT_EQ(old.colors, fresh.colors);
    EXPECT_EQ(old.uv, fresh.uv);
    EXPECT_EQ(old.uv2, fresh.uv2);
    EXPECT_EQ(old.triangles, fresh.triangles);
}

TEST_F(SurfacesTest, WaterOfAnOddWidthLeavesNoGapAtTheEdgeOfTheView) {
    constexpr float kLeftEnd = -5.05f;
    // The left edge of the view falls 9.7 units from the water's left end. Columns are counted
    // from that end, so the one needed is at 9.5; counting on whole halves of the world would
    // start at 4.5 instead of 4.45.
    LookAt({kLeftEnd + 9.7f + 5, 0});
    EXPECT_NEAR(ShapeOn(LoadWater(10.1f).GetNode()).vertices.front().x, kLeftEnd + 9.5f, 1e-3f);
}

TEST_F(SurfacesTest, WaterWithoutASpacingIsAnError) {
    const auto water = Load("{name: Water, components: {WaterAnimator: {segmentSize: [0, 1]}}}");
    RunFrames(5);
    // Five frames give one report, not five, and no mesh is built.
    EXPECT_EQ(ExpectError("segmentSize.x"), 1);
    EXPECT_TRUE(ShapeOn(*water).vertices.empty());
}

TEST_F(SurfacesTest, AFallingBodyDentsTheWaterWhichSettlesOnlyInView) {
    WaterAnimator& water = LoadWater(10);
    Load("{name: Stone, position: [2, 1.5], components: {Body: {}, CircleCollider: {}}}");
    // Waits until the stone has gone through the surface at 0 and is well below it.
    ASSERT_TRUE(RunUntil([] { return NodeNamed("Stone").Position().y < -1.5f; }));
    const float dent = SurfaceAt(2);
    EXPECT_LT(dent, -0.3f);
    // Five units away the water is still flat: the dent is local and has not spread that far.
    EXPECT_NEAR(SurfaceAt(-3), 0, 1e-3f);

    // The view now spans 45 to 55 and the water ends at 5, so it is out of sight and its collider
    // is switched off.
    LookAt({50, 0});
    RunSeconds(5);
    EXPECT_FALSE(water.boxCollider().IsEnabled());
    LookAt({0, 0});
    RunFrames();
    // Heights in a dent are negative, so less than means deeper: a dent of -0.4 must still be
    // below -0.3 after five seconds unseen. Once seen again, it levels out within eight.
    EXPECT_LT(SurfaceAt(2), dent * 0.75f);
    RunSeconds(8);
    EXPECT_NEAR(SurfaceAt(2), 0, 1e-3f);
}

TEST_F(SurfacesTest, WaterIsPushedHarderOnTheRight) {
    WaterAnimator& water = LoadWater(10);
    const auto log = Load("{name: Log, position: [-3, 9], components: {RectCollider: {size: [2, 1]}}}");
    // The log spans x from -4 to -2. It hangs far above the water, so its extent along x decides
    // which columns move.
    water.ApplyVelocity(-1, *log->Get<engine::Collider>());
    RunFrames(1, 0);
    EXPECT_FLOAT_EQ(SurfaceAt(-4), -0.5f);
    // The push grows from half the velocity at the left edge by half a unit per unit of x: 0.5 +
    // 0.5 * 1.5 = 1.25. The column at the right edge, -2, is already outside.
    EXPECT_FLOAT_EQ(SurfaceAt(-2.5f), -1.25f);
    EXPECT_EQ(SurfaceAt(-2), 0);
}

TEST_F(SurfacesTest, GlassMapsTheViewOntoItsOwnMesh) {
    WriteFile("pane.yaml", "{asset: Mesh, quad: [10, 5]}");
    Load(R"(
- {name: Plain, components: {MeshDrawer: {mesh: pane}}}
- name: Glass
  position: [5, 0]
  components: {MeshDrawer: {mesh: pane}, GlassReflection: {color: "#ff0000", uvTransform: {position: [0, 2]}}}
)");
    RunFrames();
    // The pane's lower left corner is at (0, -2.5), half-way across the view and at its bottom,
    // which maps to (0.5, 0); the transform then adds 2 to v.
    EXPECT_THAT(ShapeOn(NodeNamed("Glass")).uv.front(), IsNear(Vec2(0.5f, 2)));
    EXPECT_EQ(ShapeOn(NodeNamed("Glass")).colors.back().g, 0);
    // Both nodes name the same mesh asset, so the plain one shows that the glass wrote to a copy.
    EXPECT_EQ(ShapeOn(NodeNamed("Plain")).uv.front(), Vec2(0, 0));

    LookAt({50, 0});
    RunFrames();
    // Out of view the mapping is left as it was; worked out again, u would be (0 - 45) / 10 =
    // -4.5.
    EXPECT_THAT(ShapeOn(NodeNamed("Glass")).uv.front(), IsNear(Vec2(0.5f, 2)));
}

TEST_F(SurfacesTest, MapperLaysTheTextureByItsTransform) {
    const auto mapper = Load(R"(
name: Wall
position: [1, 0]
components: {MeshDrawer: {}, UVMapper2D: {sharedMesh: {asset: Mesh, quad: [1, 1]}}}
)")
                            ->Get<UVMapper2D>();
    // Sets the transform, lets a frame apply it and returns the coordinates of the quad's first
    // vertex, the corner at (-0.5, -0.5) from its node.
    const auto bottomLeft = [&](UVTransform transform, bool inWorld = false) {
        mapper->vrTransform = transform;
        mapper->worldSpace = inWorld;
        RunFrames();
        return ShapeOn(mapper->GetNode()).uv.front();
    };
    // The corner's offset is taken away from the middle of the texture: 0.5 - (-0.5) = 1 on both
    // axes.
    EXPECT_THAT(bottomLeft({}), IsNear(Vec2(1, 1)));
    EXPECT_THAT(bottomLeft({.rotation = 90}), IsNear(Vec2(1, 0)));
    // A scale of 0 puts the whole axis on the middle, 0.5, and a scale of 2 halves the offset: 0.5
    // + 0.5 / 2 = 0.75.
    EXPECT_THAT(bottomLeft({.scale = {0, 2}}), IsNear(Vec2(0.5f, 0.75f)));
    // In the world the corner is at (0.5, -0.5), and (-0.5, -0.5) from the given position. Turned
    // as above and halved, that gives 0.5 + 0.25 and 0.5 - 0.25.
    EXPECT_THAT(bottomLeft({.position = {1, 0}, .rotation = 90, .scale = {2, 2}}, true), IsNear(Vec2(0.75f, 0.25f)));
    EXPECT_EQ(mapper->sharedMesh->Shape().uv.front(), Vec2(0, 0));

    const auto firstCopy = mapper->Get<engine::MeshDrawer>()->mesh;
    mapper->sharedMesh = engine::Mesh::Create(mapper->sharedMesh->Shape());
    RunFrames();
    const auto secondCopy = mapper->Get<engine::MeshDrawer>()->mesh;
    // A handle turns false once its object is destroyed. The mapper owns its copy: a new shared
    // mesh replaces it, and destroying the mapper takes the last one along.
    EXPECT_FALSE(firstCopy);
    ASSERT_TRUE(secondCopy);
    engine::Destroy(mapper);
    RunFrames();
    EXPECT_FALSE(secondCopy);
}

TEST_F(SurfacesTest, TexturesFollowTheirControlAndScroll) {
    Load(R"(
- {name: Wall, components: {MeshDrawer: {material: {asset: Material}}, UVMapper2D: {}, MeshUVAnimator: {speed: -0.25}}}
- {name: Group, components: {UVMapperGroup2D: {uvMappers: [~, ../Wall]}}}
- name: Control
  position: [1, 2]
  rotation: 10
  scale: 2
  components: {UvMapperGroupPositionControll: {group: ../Group, positionOffset: [1, 0], rotationOffset: 5, scaleOffset: [3, 1]}}
)");
    // The empty first entry in the group's list must be passed over for the wall to be reached.
    RunFrames();
    const UVTransform& given = On<UVMapper2D>("Wall")->vrTransform;
    EXPECT_EQ(given.position, Vec2(2, 2));
    EXPECT_NEAR(given.rotation, 15, 1e-3f);
    // Offsets are added to position and rotation, but the scale is multiplied: 2 * 3 and 2 * 1.
    EXPECT_EQ(given.scale, Vec2(6, 2));
    RunSeconds(5);
    // Five seconds at -0.25 make -1.25, which is wrapped to -0.25: whole turns are dropped and the
    // sign stays.
    EXPECT_NEAR(On<engine::MeshDrawer>("Wall")->material->GetTextureOffset("_MainTex").x, -0.25f, 0.01f);
}

using DrawnSurfacesTest = StagedTest<DrawnTest>;

TEST_F(DrawnSurfacesTest, WaterAndGlassReflectOnlyWhileTheSettingsAllow) {
    Load(R"(
- {from: visuals/water, components: {WaterAnimator: {size: [6, 10]}}}
- {from: visuals/glass, position: [-2, 1.5], components: {GlassReflection: {uvTransform: {position: [0.2, -0.2]}}}}
- {name: Flag, position: [0, 0.5], components: {MeshDrawer: {mesh: {asset: Mesh, quad: [1, 0.9]}, color: "#ff0000"}}}
)");
    // Red less green, so that a merely brighter pixel does not count as a reflection of the red
    // flag. The glass stands at (0.3, 0.8) of the view; shifted by (0.2, -0.2) it shows (0.5,
    // 0.6), the middle of the flag.
    const auto redness = [this] {
        RunFrames(3);
        const engine::Image shot = Shot();
        const engine::Color32 water = shot.At(100, 38);
        const engine::Color32 glass = shot.At(60, 80);
        return std::pair(water.r - water.g, glass.r - glass.g);
    };
    const auto plain = redness();
    const engine::Color32 clearGlass = Shot().At(60, 80);

    QualitySettingsManager::SetQuality(QualityState::CUSTOM);
    QualitySettingsManager::SetPostprocess(true);
    QualitySettingsManager::SetReflections(3);
    // The first frame has no picture of the one before: the glass must not go dark for it.
    EXPECT_THAT(Shot().At(60, 80), Shows(fmt::format("#{:02x}{:02x}{:02x}{:02x}", clearGlass.r, clearGlass.g,
                                                     clearGlass.b, clearGlass.a)));
    const auto mirrored = redness();
    EXPECT_GT(mirrored.first, plain.first + 30);
    EXPECT_GT(mirrored.second, plain.second + 30);

    LookAt({50, 0});
    RunFrames();
    // Checked without another frame and with both surfaces out of view: the textures must be let
    // go as the setting changes, not when the surfaces are next updated.
    QualitySettingsManager::SetPostprocess(false);
    EXPECT_FALSE(On<engine::MeshDrawer>("Water")->material->GetTexture("_Reflection"));
    EXPECT_FALSE(On<engine::MeshDrawer>("Glass")->material->MainTexture());
}

TEST_F(DrawnSurfacesTest, CaptureShowsOneSubtreeAndLeavesItAsItWas) {
    const auto root = Load(R"(
- name: Model
  active: false
  layer: Props
  children: [{name: Part, layer: Ground, components: {MeshDrawer: {mesh: {asset: Mesh, quad: [1, 2]}, color: "#ff0000"}}}]
- {name: Backdrop, components: {MeshDrawer: {mesh: {asset: Mesh, quad: [9, 9]}}}}
)");
    // The model is inactive and spread over two layers, so it has to be changed for the picture
    // and put back afterwards.
    const auto picture = RenderTextureUtils::CaptureScreen({4, 2}, {1, 0}, *root, 5, 20);
    EXPECT_EQ(picture->Size(), Vec2(40, 20));
    EXPECT_THAT(picture->Pixels().At(10, 10), Shows("#ff0000"));
    // Four by two units around (1, 0) become 40 by 20 pixels, ten a unit. Pixel (10, 10) is thus
    // the world's origin, on the part, and (30, 10) is (2, 0), where the backdrop would show if it
    // were drawn too.
    EXPECT_EQ(picture->Pixels().At(30, 10).a, 0);
    EXPECT_FALSE(root->IsSwitchedOn());
    EXPECT_EQ(root->Layer(), engine::FindLayer("Props"));
    EXPECT_EQ(NodeNamed("Part").Layer(), engine::FindLayer("Ground"));
}

}  // namespace
}  // namespace Ruvek
