/*
 * Casts rays and looks up points, circles and rectangles in one small scene, then checks which
 * colliders answer and in what order. SetUp loads the same four colliders for each test. Queries
 * write into the shared array hits, and Names turns the span they return into node names, so hits
 * must be read before the next query overwrites it.
 */
#include "engine/math/random.h"
#include "engine/physics/physics_test.h"
#include "engine/physics/polygon_collider.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class QueriesTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // Along y = 0, Around reaches to 0.5, Near spans 2.5 to 3.5, Line stands at 6 and Far
        // spans 8 to 11. Far's notch is open at the top from 9 to 10 and ends at y = -0.5.
        Load(R"(
- name: Far
  position: [9, 0, 5]
  components: {PolygonCollider: {paths: [[[-1, -1], [2, -1], [2, 1], [1, 1], [0.5, -0.5], [0, 1], [-1, 1]]]}}
- {name: Around, layer: Water, components: {CircleCollider: {trigger: true}}}
- {name: Line, position: [6, 0], components: {EdgeCollider: {points: [[0, -1], [0, 1]]}}}
- {name: Near, position: [3, 0], components: {RectCollider: {}}})");
    }

    static std::vector<std::string> Names(std::span<const Hit> found) {
        std::vector<std::string> names;
        for (const Hit& hit : found) names.push_back(hit.collider->Name());
        return names;
    }

    std::array<Hit, 8> hits;
};

TEST_F(QueriesTest, ARayReportsEachColliderOnceNearestFirst) {
    // At y = 0 the ray crosses the notch and so enters Far twice, yet Far is listed once. The
    // direction's length of 2 does not scale the distances.
    EXPECT_THAT(Names(Physics::CastRay({}, {2, 0}, kInfinity, {}, hits)), ElementsAre("Around", "Near", "Line", "Far"));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_THAT(hits[0].normal, IsNear(Vec2(-1, 0)));
    EXPECT_NEAR(hits[1].distance, 2.5f, 1e-3);
    EXPECT_THAT(hits[3].point, IsNear(Vec2(8, 0)));

    // With room for two hits, the nearest two are kept: Far at distance 9, Line at 14.
    EXPECT_THAT(Names(Physics::CastRay({20, 0}, {-1, 0}, 30, {}, std::span(hits).first(2))),
                ElementsAre("Far", "Line"));
    EXPECT_THAT(hits[1].normal, IsNear(Vec2(1, 0))) << "an edge faces the ray from either side";
    EXPECT_FALSE(Physics::CastRay({1, 0}, {1, 0}, 1.4f));
}

TEST_F(QueriesTest, FiltersGoByLayerAndDepth) {
    EXPECT_EQ(Physics::CastRay({}, {1, 0}, 9, ~LayerMask::Of(FindLayer("Water"))).collider, &ColliderOf("Near"));
    EXPECT_TRUE(Physics::FindAt({8.5f, 0}, {LayerMask::All(), 4, 6}));
    EXPECT_FALSE(Physics::FindAt({8.5f, 0}, {LayerMask::All(), -1, 4}));
}

TEST_F(QueriesTest, FiltersSeeWhatWasWrittenSinceTheLastStep) {
    Node& far = NodeNamed("Far");
    const Vec2 inFar{8.5f, 0};
    far.SetParent(NodeNamed("Line"));
    // Far kept its place when it got a parent, so this takes its depth from 5 to 2.
    NodeNamed("Line").SetPosition(Vec3(6, 0, -3));
    EXPECT_FALSE(Physics::FindAt(inFar, {LayerMask::All(), 4, 6}));
    EXPECT_TRUE(Physics::FindAt(inFar, {LayerMask::All(), 1, 3})) << "carried down by its parent";

    const LayerMask dry = ~LayerMask::Of(FindLayer("Water"));
    far.SetLayer(FindLayer("Water"));
    EXPECT_FALSE(Physics::FindAt(inFar, dry));
    far.SetActive(false);
    far.SetLayer(0);
    far.SetActive(true);
    EXPECT_TRUE(Physics::FindAt(inFar, dry)) << "its layer changed while it was out of the world";
}

TEST_F(QueriesTest, PointsAndAreasGoByTheTrueShape) {
    EXPECT_THAT(Names(Physics::CastRay({3, 0}, {}, 100, {}, hits)), ElementsAre("Near"));
    EXPECT_THAT(Names(Physics::FindAt({9.5f, 0.5f}, {}, hits)), IsEmpty()) << "in the notch";
    EXPECT_THAT(Names(Physics::FindInCircle({5.5f, 0}, 2.6f, {}, hits)), ElementsAre("Line", "Near", "Far"));
    // The corner at (3.5, 0.5) is about 0.71 away, though the bounding boxes overlap.
    EXPECT_THAT(Names(Physics::FindInCircle({4, 1}, 0.6f, {}, hits)), IsEmpty()) << "off the corner";
    // From the middle of the area, (1.9, 0), Near is 0.6 away and Around 1.4.
    EXPECT_THAT(Names(Physics::FindInRect({0.4f, -1, 3, 2}, {}, hits)), ElementsAre("Near", "Around"));
    EXPECT_THAT(Names(Physics::FindInRect({0.4f, 0.4f, 1, 1}, {}, hits)), IsEmpty());
}

TEST_F(QueriesTest, BoundsAndContainsFollowTheNodeEvenWhileInactive) {
    Node& node = NodeNamed("Near");
    node.SetActive(false);
    node.SetLocalScale({4, 2, 1});
    node.SetAngle(90);
    // The offset is scaled and turned with the node: (1, 0) becomes (4, 0), then (0, 4), which
    // puts the centre at (3, 4). The 4 by 2 box stands upright after the turn.
    ColliderOf("Near").SetOffset({1, 0});
    EXPECT_THAT(ColliderOf("Near").Bounds().Flat().Min(), IsNear(Vec2(2, 2)));
    EXPECT_THAT(ColliderOf("Near").Bounds().Flat().Max(), IsNear(Vec2(4, 6)));
    EXPECT_TRUE(ColliderOf("Near").Contains({3, 5}));
    EXPECT_FALSE(ColliderOf("Near").Contains({3, 0}));

    NodeNamed("Around").SetLocalScale({1, -3, 1});
    // A circle stays round under uneven scale: the larger factor, without its sign, makes the
    // radius 1.5.
    EXPECT_THAT(ColliderOf("Around").Bounds().Flat().Size(), IsNear(Vec2(3, 3)));
    EXPECT_TRUE(ColliderOf("Around").Contains({1.4f, 0}));
}

TEST_F(QueriesTest, TangledPathsAreFilledByTheOddRule) {
    const auto polygon = On<PolygonCollider>("Far");
    NodeNamed("Far").SetPosition(Vec2(0, 100));
    const auto randomPoint = [] { return Vec2(Random::Between(-5.f, 5.f), Random::Between(-5.f, 5.f)); };
    for (int corners = 0; corners < 40; ++corners) {
        Contour path(corners);
        std::ranges::generate(path, randomPoint);
        polygon->SetPath(0, path);
        for (int probe = 0; probe < 100; ++probe) {
            const Vec2 p = randomPoint();
            bool inside = false;
            for (int i = 0; i < corners; ++i) {
                const Vec2 a = path[i];
                const Vec2 b = path[(i + 1) % corners];
                // Each edge crossed to the right of p flips the answer. The first comparison also
                // rules out level edges, so the division never meets a zero.
                inside ^= (a.y > p.y) != (b.y > p.y) && p.x < Mix(a.x, b.x, (p.y - a.y) / (b.y - a.y));
            }
            ASSERT_EQ(static_cast<bool>(Physics::FindAt(p + Vec2(0, 100))), inside) << corners << " corners";
        }
    }
}

}  // namespace
}  // namespace engine
