#include <random>

#include "engine/math/splines/bezier_spline.h"
#include "engine/math/splines/spline_iterator.h"
#include "engine/math/splines/uniform_spline.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Splines : public EngineTest {
protected:
    Spline& Make(std::string_view component) {
        return *Load(fmt::format("{{name: Path, components: {{{}}}}}", component))->Get<Spline>();
    }

    /// The offsets after each of some steps along a straight path of length 8.
    std::vector<float> Walk(std::string_view wrap, std::initializer_list<float> steps) {
        SplineIterator walk(Make(fmt::format("BezierSpline: {{wrap: {}, points: [[0, 0], [8, 0]]}}", wrap)));
        std::vector<float> offsets;
        for (const float step : steps) {
            walk.Advance(step);
            offsets.push_back(walk.Offset());
        }
        return offsets;
    }
};

TEST_F(Splines, EachWrapModeTreatsTheEndsItsOwnWay) {
    EXPECT_THAT(Walk("Once", {5, 5, 5, -3, -9}), ElementsAre(5, 8, 8, 5, 0));
    EXPECT_THAT(Walk("Repeat", {5, 3, 1, -2, 26}), ElementsAre(5, 8, 1, 7, 1));
    EXPECT_THAT(Walk("PingPong", {5, 5, 5, 5, -6}), ElementsAre(5, 6, 1, 4, 2));
    EXPECT_THAT(Walk("Loop", {10, 7}), ElementsAre(10, 1));
}

TEST_F(Splines, APingPongNeverRepeatsAValueAtTheTurnAndLosesNoDistance) {
    EXPECT_THAT(Walk("PingPong", {7, 2, 2, 4, 2, 2}), ElementsAre(7, 8, 5, 1, 0, 3));
    EXPECT_THAT(Walk("PingPong", {-7, -2, -2, -4, -2, -2}), ElementsAre(7, 8, 5, 1, 0, 3));
}

TEST_F(Splines, EqualStepsCoverEqualDistancesAndEndExactly) {
    // Very nearly a quarter circle of radius 10.
    Spline& arc =
        Make("BezierSpline: {points: [{at: [10, 0], handle: [0, 5.523]}, {at: [0, 10], handle: [-5.523, 0]}]}");
    EXPECT_NEAR(arc.Length(), 5 * kPi, 0.01f);

    SplineIterator walk(arc);
    for (int step = 0; step < 150; ++step) {
        const Vec3 before = walk.Position();
        walk.Advance(0.1f);
        ASSERT_NEAR(Distance(before, walk.Position()), 0.1f, 1e-3f);
        ASSERT_THAT(walk.Normal(), IsWithin(0.01f, walk.Position() / -10.f));
    }
    walk.Advance(1);
    EXPECT_EQ(walk.Progress(), 1);
    EXPECT_EQ(walk.Position(), Vec3(0, 10, 0));

    walk.SetProgress(0.3f);
    EXPECT_EQ(walk.Progress(), 0.3f);
}

TEST_F(Splines, AnswersInTheWorldOfItsNode) {
    Spline& corner = Make("BezierSpline: {points: [[0, 0], [4, 0], [4, 4], [4, 4]]}");
    corner.GetNode().SetPosition(Vec2(100, 0));
    corner.GetNode().SetLocalScale({-1, 3, 1});

    EXPECT_THAT(corner.PositionAfter(6), IsNear(Vec3(96, 6, 0)));
    EXPECT_THAT(corner.TangentAt(0.49f), IsNear(Vec3(-1, 0, 0)));
    EXPECT_THAT(corner.TangentAt(1), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(corner.NearestPosition({98, 3, 0}), IsNear(Vec3(96, 3, 0)));
    EXPECT_EQ(corner.NearestProgress({0, 99, 0}), 1);

    // Turned a quarter and scaled evenly: the path runs from (100, 0) down to (100, -8), then to (108, -8).
    corner.GetNode().SetLocalScale({2, 2, 2});
    corner.GetNode().SetAngle(-90);
    EXPECT_THAT(corner.NearestPosition({97, -3, 0}), IsNear(Vec3(100, -3, 0)));
    EXPECT_THAT(corner.NearestPosition({105, -20, 0}), IsNear(Vec3(105, -8, 0)));
}

TEST_F(Splines, AUniformLoopIsSmoothThroughEveryPointAndSurvivesCloning) {
    const Ref<Spline> loop =
        Clone<Spline>(Make("UniformSpline: {wrap: Loop, points: [[1, 0], [0, 1], [-1, 0], [0, -1]]}"));
    EXPECT_THAT(loop->PositionAt(0.75f), IsNear(Vec3(0, -1, 0)));
    EXPECT_THAT(loop->TangentAt(0), IsNear(Vec3(0, 1, 0)));
    EXPECT_THAT(loop->TangentAt(1), IsNear(Vec3(0, 1, 0)));

    loop->SetWrap(SplineWrap::Once);
    EXPECT_THAT(loop->PositionAt(1), IsNear(Vec3(0, -1, 0)));
}

TEST(SplinePaths, TheNearestPointOfAWindingPathIsTheOneThatASearchOfEverySegmentFinds) {
    // A path that doubles back on itself and loops, so that the box nearest a point often holds no near segment.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> spread(-20, 20);
    std::vector<SplinePath::Knot> knots;
    for (int i = 0; i < 60; ++i) {
        const Vec3 handle = i % 3 == 0 ? Vec3() : Vec3(spread(random), spread(random), 0) / 4.f;
        knots.push_back({{spread(random), spread(random), 0}, -handle, handle});
    }
    const SplinePath path(knots, true);
    // Stretched along z only, the path keeps its shape in the plane but is searched segment by segment.
    Mat4 stretched(1);
    stretched[2][2] = 2;
    for (int i = 0; i < 500; ++i) {
        const Vec3 point(spread(random) * 1.5f, spread(random) * 1.5f, 0);
        ASSERT_EQ(path.NearestProgress(point), path.NearestProgress(point, stretched)) << i;
    }
    // Equally near to the two ends of a segment that is walked there and back: the first pass wins.
    const SplinePath back({{{0, 0, 0}}, {{10, 0, 0}}, {{0, 0, 0}}}, false);
    EXPECT_EQ(back.NearestProgress({5, 1, 0}), 0.25f);
}

TEST_F(Splines, APathWithoutLengthIsFinishedInOneStep) {
    for (const char* component : {"BezierSpline: {}", "UniformSpline: {points: [[0, 0]]}"}) {
        Spline& spline = Make(component);
        SplineIterator walk(spline);
        walk.Advance(0.1f);
        EXPECT_EQ(walk.Progress(), 1);
        EXPECT_EQ(walk.Position(), Vec3());
        EXPECT_EQ(spline.NearestProgress({1, 1, 0}), 0);
    }
}

}  // namespace
}  // namespace engine
