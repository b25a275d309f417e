/*
 * Checks the vertices, indices, texture coordinates and collider outline that a line of points is
 * turned into. The tests lay their strokes through one helper and compare the result with values
 * that can be worked out by hand. The helper writes into a single mesh per test, so a reference to
 * its shape, once taken, shows whichever stroke was laid last.
 */
#include "visuals/ropes/stroke_mesh_utils.h"

#include "engine/physics/polygon_collider.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Vec3;
using testing::ElementsAre;

class StrokeMeshTest : public EngineTest {
protected:
    /// Lays a stroke two units wide.
    const engine::Geometry& Lay(const std::vector<Vec2>& points, const StrokeMeshOptions& how = {}) {
        // Made on the first call and then reused, so that a second stroke also shows whether
        // anything of the first is left behind.
        if (!mesh) mesh = engine::Mesh::Create();
        StrokeMeshUtils::Line(points, std::array{1.f}, std::array{engine::Color32()}, how, buffers, *mesh);
        return mesh->Shape();
    }

    engine::Ref<engine::Mesh> mesh;
    StrokeMeshBuffers buffers;
};

TEST_F(StrokeMeshTest, LaysRowsFromLeftToRight) {
    const auto& shape = Lay({{0, 0}, {4, 0}}, {.lineUVScale = {2, 3}, .lineUVOffset = {0, 1}, .uv2FromLength = true});
    EXPECT_THAT(shape.vertices, ElementsAre(Vec3(0, 1, 0), Vec3(0, -1, 0), Vec3(4, 1, 0), Vec3(4, -1, 0)));
    EXPECT_THAT(shape.triangles, ElementsAre(0, 2, 3, 0, 3, 1));
    EXPECT_THAT(shape.uv, ElementsAre(Vec2(0, 1), Vec2(2, 1), Vec2(0, 4), Vec2(2, 4)));
    EXPECT_THAT(shape.uv2, ElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(0, 1), Vec2(2, 1)));

    Lay({{0, 0}, {1, 0}, {4, 0}}, {.tessellation = 3});
    // Five quads across, two segments along, six indices a quad. Vertex 7 is the second in the
    // second row: a fifth of the way across, and 1 of 4 units along, so v follows length and not
    // the number of the point.
    EXPECT_EQ(shape.triangles.Count(), 5 * 2 * 6);
    EXPECT_THAT(shape.uv[7], IsNear(Vec2(0.2f, 0.25f)));
}

TEST_F(StrokeMeshTest, NarrowsAtABendUnlessRenormalised) {
    const std::vector<Vec2> bend{{-2, 0}, {0, 0}, {0, 2}};
    // The right-hand normals (0, -1) and (1, 0) average to (0.5, -0.5), just 0.7071 long.
    // Renormalising stretches that back to 1.
    EXPECT_THAT(Lay(bend).vertices[3], IsNear(Vec3(0.5f, -0.5f, 0)));
    EXPECT_THAT(Lay(bend, {.renormalizeAverage = true}).vertices[3], IsNear(Vec3(0.7071f, -0.7071f, 0)));
}

TEST_F(StrokeMeshTest, ClosedLineMeetsItselfAtFullWidthAndHasNoCaps) {
    const auto& shape = Lay({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, {.closeLine = true, .head = true, .tail = true});
    ASSERT_EQ(shape.vertices.Count(), 10);
    EXPECT_EQ(shape.PartCount(), 1);
    // The last side comes down and the first goes right, so their left normals (1, 0) and (0, 1)
    // share the corner. It has length 1 though renormalizeAverage is not set.
    EXPECT_THAT(shape.vertices[0], IsNear(Vec3(0.7071f, 0.7071f, 0)));
    EXPECT_EQ(shape.vertices[8], shape.vertices[0]);
    EXPECT_EQ(shape.vertices[9], shape.vertices[1]);
}

TEST_F(StrokeMeshTest, CapsAreSubMeshes) {
    const auto& shape = Lay({{0, 0}, {4, 0}}, {.head = true, .headSize = 2, .tail = true, .tailLength = 3});
    ASSERT_EQ(shape.PartCount(), 3);
    // The head sits before the first point and the tail beyond the last. The tail's vertices, 4 to
    // 7, come before the head's, 8 to 11, but the head is the earlier part.
    EXPECT_THAT(std::vector(shape.Part(1).begin(), shape.Part(1).end()), ElementsAre(8, 9, 10, 8, 10, 11));
    EXPECT_THAT(std::vector(shape.Part(2).begin(), shape.Part(2).end()), ElementsAre(4, 6, 5, 4, 7, 6));
    EXPECT_EQ(shape.vertices[6], Vec3(7, -1, 0));
    EXPECT_EQ(shape.vertices[10], Vec3(-1, -2, 0));
    EXPECT_EQ(Lay({{0, 0}, {4, 0}}, {.tail = true}).PartCount(), 2);
}

TEST_F(StrokeMeshTest, OutlineKeepsOnlyTheCornersEvenOfALoopOrWithoutTolerance) {
    const auto collider = engine::Node::Create("Rope")->Add<engine::PolygonCollider>();
    Lay({{0, 0}, {1, 0.05f}, {2, 0}}, {.colliders = collider.Get()});
    EXPECT_EQ(collider->Paths()[0].size(), 4);

    Lay({{0, 0}, {1, 0}, {2, 0}}, {.colliders = collider.Get(), .colliderPrecision = 0, .colliderSize = 0.5f});
    EXPECT_THAT(collider->Paths()[0], ElementsAre(Vec2(0, -0.5f), Vec2(2, -0.5f), Vec2(2, 0.5f), Vec2(0, 0.5f)));

    Lay({{0, 0}, {4, 0}, {8, 0}, {8, 8}, {0, 8}, {0, 0}}, {.colliders = collider.Get()});
    // The point at (4, 0) lies on a straight side and is dropped; the other five give two corners
    // each.
    EXPECT_EQ(collider->Paths()[0].size(), 10);
}

TEST_F(StrokeMeshTest, SurvivesDegenerateLines) {
    EXPECT_THAT(Lay({{1, 1}, {1, 1}}).uv, ElementsAre(Vec2(0, 0), Vec2(1, 0), Vec2(0, 0), Vec2(1, 0)));
    // A single point is refused with a log entry, and the four vertices of the stroke before are
    // still there.
    EXPECT_EQ(Lay({{1, 1}}).vertices.Count(), 4);
    EXPECT_TRUE(Logged("Line / We need at least 2 positions!"));
    EXPECT_EQ(Lay({}).vertices.Count(), 4);
    EXPECT_TRUE(Logged("Line / Array is Null!"));
}

}  // namespace
}  // namespace Ruvek
