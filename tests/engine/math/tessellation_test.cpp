#include "engine/math/tessellation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

float FilledArea(const List<Contour>& contours, FillRule rule) {
    const Triangulation filled = Triangulate(contours, rule);
    float area = 0;
    for (int i = 0; i < filled.indices.Count(); i += 3) {
        const auto corner = [&](int k) { return filled.points[filled.indices[i + k]]; };
        area += SignedArea(Contour{corner(0), corner(1), corner(2)});
    }
    return area;
}

const Contour kOuter = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
const Contour kInner = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
const Contour kBowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};

TEST(Tessellation, FillsByRuleWithCounterClockwiseTriangles) {
    EXPECT_FLOAT_EQ(FilledArea({kOuter, kInner}, FillRule::NonZero), 16);
    EXPECT_FLOAT_EQ(FilledArea({kOuter, kInner}, FillRule::EvenOdd), 12);
    EXPECT_FLOAT_EQ(FilledArea({kBowTie}, FillRule::NonZero), 2);
    EXPECT_FLOAT_EQ(FilledArea({kBowTie}, FillRule::Positive), 1);
}

TEST(Tessellation, SkipsWhatHasNoArea) {
    EXPECT_EQ(FilledArea({{}, {{1, 1}, {2, 2}}}, FillRule::NonZero), 0);
    EXPECT_FLOAT_EQ(FilledArea({{{0, 0}, {2, 0}, {NAN, 1}, {0, 2}}}, FillRule::NonZero), 2);
}

float LongestSide(const Triangulation& triangles) {
    float longest = 0;
    for (int i = 0; i < triangles.indices.Count(); ++i) {
        const int next = i % 3 == 2 ? i - 2 : i + 1;
        longest = std::max(longest,
                           Distance(triangles.points[triangles.indices[i]], triangles.points[triangles.indices[next]]));
    }
    return longest;
}

/// Each triangle's signed area; fattening must keep their sum and keep each one turning the same way.
List<float> TriangleAreas(const Triangulation& triangles) {
    List<float> areas;
    for (int i = 0; i < triangles.indices.Count(); i += 3) {
        const auto corner = [&](int k) { return triangles.points[triangles.indices[i + k]]; };
        areas.push_back(SignedArea(Contour{corner(0), corner(1), corner(2)}));
    }
    return areas;
}

/// A strip 10 long and 1 high with a corner at each unit along both long sides, as a fan of slivers from its
/// bottom left corner. Bottom points are 0 to 10, top points 11 to 21 from right to left.
Triangulation StripFan() {
    Triangulation fan;
    for (int x = 0; x <= 10; ++x) fan.points.emplace_back(x, 0);
    for (int x = 10; x >= 0; --x) fan.points.emplace_back(x, 1);
    for (int i = 1; i + 1 < fan.points.Count(); ++i) fan.indices.insert(fan.indices.end(), {0, i, i + 1});
    return fan;
}

TEST(Tessellation, FattenTurnsSliversIntoFatTrianglesOverTheSameArea) {
    Triangulation strip = StripFan();
    // An L whose fan from its inner corner would cross outside it if a turn ignored the concave corner.
    Triangulation ell{{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}}, {3, 4, 5, 3, 5, 0, 3, 0, 1, 3, 1, 2}};
    // With a flat triangle in it, which has three points in a line.
    Triangulation flat{{{0, 0}, {1, 0}, {2, 0}, {1, 1}}, {0, 1, 3, 1, 2, 3, 0, 2, 1}};
    for (Triangulation* shape : {&strip, &ell, &flat}) {
        const List<float> before = TriangleAreas(*shape);
        Fatten(*shape);
        const List<float> after = TriangleAreas(*shape);
        ASSERT_EQ(after.Count(), before.Count());
        EXPECT_NEAR(std::accumulate(after.begin(), after.end(), 0.f),
                    std::accumulate(before.begin(), before.end(), 0.f), 1e-4);
        EXPECT_TRUE(std::ranges::all_of(after, [](float area) { return area >= 0; }));
    }
    EXPECT_GT(LongestSide(StripFan()), 10);
    EXPECT_LT(LongestSide(strip), 1.5f);
    EXPECT_EQ(strip.points, StripFan().points);
}

TEST(Tessellation, FattenLeavesAFatTriangulationAlone) {
    // The corners of a square lie on one circle, where either diagonal is as good as the other.
    Triangulation square{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {0, 1, 2, 0, 2, 3}};
    Fatten(square);
    EXPECT_EQ(square.indices, (List<int>{0, 1, 2, 0, 2, 3}));
}

TEST(Tessellation, SilhouetteRunsClockwiseAroundHoles) {
    List<float> areas;
    for (const Contour& loop : Silhouette(List<Contour>{kOuter, kInner}, FillRule::EvenOdd)) {
        areas.push_back(SignedArea(loop));
    }
    std::ranges::sort(areas);
    EXPECT_EQ(areas, (List<float>{-4, 16}));
}

}  // namespace
}  // namespace engine
