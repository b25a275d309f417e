#include "engine/math/tessellation.h"

#include <gtest/gtest.h>

#include <cmath>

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
