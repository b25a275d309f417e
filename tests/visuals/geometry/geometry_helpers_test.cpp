/*
 * Compares generated quads, in-place mesh edits, collider overlap and a ring-shaped collider with
 * small hand-computed cases. The mesh cases read vertices, colours, UVs and triangles straight
 * from the mesh, so they depend on the order in which the generator writes them. The collider
 * cases load nodes first and then query the colliders.
 */
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "visuals/geometry/geometry_utils.h"
#include "visuals/geometry/physics_2d_utils.h"
#include "visuals/geometry/primitive_utils.h"
#include "visuals/geometry/ring_collider.h"

namespace Ruvek {
namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;
using testing::Each;
using testing::ElementsAre;

using GeometryHelpersTest = EngineTest;

TEST_F(GeometryHelpersTest, APlainQuadReachesItsSizeEachWayButAGridSpansIt) {
    const engine::Geometry& quad = PrimitiveUtils::Quad({2, 1})->Shape();
    EXPECT_THAT(quad.vertices, ElementsAre(Vec3(-2, 1, 0), Vec3(2, 1, 0), Vec3(-2, -1, 0), Vec3(2, -1, 0)));
    EXPECT_THAT(quad.colors, Each(Color32{0, 0, 0, 255}));

    // With segment counts given, the size is the whole width and not the reach from the centre, so
    // x runs from -1 to 1. Counts of zero still yield one cell.
    const engine::Geometry& cell = PrimitiveUtils::Quad({2, 1}, 0, 0)->Shape();
    EXPECT_THAT(cell.vertices, ElementsAre(Vec3(-1, -0.5f, 0), Vec3(1, -0.5f, 0), Vec3(-1, 0.5f, 0), Vec3(1, 0.5f, 0)));
    EXPECT_THAT(cell.triangles, ElementsAre(0, 2, 1, 2, 3, 1));

    const engine::Geometry& grid = PrimitiveUtils::Quad({4, 2}, 4, 2, {10, 0, 3})->Shape();
    // Four columns make five vertices a row, so index 6 is row 1, column 1: x is 10 - 2 + 1 = 9
    // and y is the middle, 0.
    EXPECT_EQ(grid.vertices[6], Vec3(9, 0, 3));
    EXPECT_EQ(grid.uv[6], Vec2(0.25f, 0.5f));
    // The grid has 4 * 2 cells of six indices, 48 in all, so 42 is where the last cell begins.
    EXPECT_THAT(std::span(grid.triangles).subspan(42), ElementsAre(8, 13, 9, 13, 14, 9));
}

TEST_F(GeometryHelpersTest, MeshesAndArraysChangeInPlace) {
    engine::Mesh& mesh = *PrimitiveUtils::Quad();
    GeometryUtils::ChangeMeshColor(mesh, engine::Color{1, 0, 0, 1});
    GeometryUtils::ChangeMeshColor(mesh, GeometryUtils::ColorChannel::ALPHA, 0.5f);
    // A channel value outside the enum leaves the colours as they were.
    GeometryUtils::ChangeMeshColor(mesh, static_cast<GeometryUtils::ColorChannel>(7), 0.f);
    EXPECT_THAT(mesh.Shape().colors, Each(Color32{255, 0, 0, 128}));

    GeometryUtils::TRSMesh(mesh, {10, 0, 0}, {0, 0, 90}, {2, 1, 1});
    // The corner (1, 1) is scaled to (2, 1), turned to (-1, 2) and then moved by 10. Another order
    // would give a different point.
    EXPECT_THAT(mesh.Shape().vertices[1], IsNear(Vec3(9, 2, 0)));
    EXPECT_EQ(PrimitiveUtils::TranslateUV(mesh.Edit().uv, {1, 1}, {2, 3})[1], Vec2(3, 4));
}

TEST_F(GeometryHelpersTest, BoxesThatOnlyTouchOverlapAtAnyDepth) {
    Load("[{name: A, components: {RectCollider: {}}}, {name: B, position: [1, 0, 5], components: {RectCollider: {}}}]");
    const auto overlap = [] {
        return Physics2DUtils::Overlaps(*On<engine::Collider>("A"), *On<engine::Collider>("B"));
    };
    EXPECT_TRUE(overlap());
    // The boxes are one unit high, so this leaves a gap of 0.001.
    NodeNamed("B").SetPosition(Vec2(0, -1.001f));
    EXPECT_FALSE(overlap());
}

TEST_F(GeometryHelpersTest, ARingHasAHole) {
    Load("{name: Ring, components: {PolygonCollider: {}, RingCollider: {}}}");
    On<RingCollider>("Ring")->UpdateCollider();
    const auto ring = On<engine::Collider>("Ring");
    EXPECT_FALSE(ring->Contains({0.1f, 0}));
    // This point is about 0.61 from the centre, inside the band. The next is about 1.13 away,
    // beyond the outer edge.
    EXPECT_TRUE(ring->Contains({0.1f, 0.6f}));
    EXPECT_FALSE(ring->Contains({0.8f, 0.8f}));
}

}  // namespace
}  // namespace Ruvek
