/*
 * Checks vectors, rotations, affine maps and bounds against results worked out by hand. Exact
 * comparison is used where the result must come out exactly, the near matchers where sines and
 * cosines bring in rounding. Many cases sit where a formula breaks down: zero lengths, opposite
 * directions, a pitch of 90 degrees and scaling by zero.
 */
#include <gtest/gtest.h>

#include "engine/math/affine.h"
#include "support/near.h"

namespace engine {
namespace {

TEST(Vectors, ZeroHasNoDirectionButMakesNoNaN) {
    EXPECT_EQ(Normalized(Vec2()), Vec2());
    EXPECT_EQ(Projected(Vec2(1, 2), Vec2()), Vec2());
    EXPECT_EQ(AngleBetween(Vec2(), Vec2(1, 0)), 0);
    EXPECT_EQ(MoveToward(Vec2(1, 1), Vec2(1, 1), -1), Vec2(1, 1));
    // The lengths are blended as well, so halfway from nothing to length 2 is length 1, in the one
    // direction there is.
    EXPECT_EQ(Slerp(Vec3(), Vec3(2, 0, 0), 0.5f), Vec3(1, 0, 0));
    EXPECT_EQ(Facing(Vec3()), Quat());
}

TEST(Vectors, TurnsAreAnticlockwiseDegrees) {
    EXPECT_THAT(Rotated({2, 1}, 90), IsNear(Vec2(-1, 2)));
    EXPECT_THAT(AboutZ(90) * Vec3(2, 1, 0), IsNear(Vec3(-1, 2, 0)));
    EXPECT_FLOAT_EQ(AngleOf({-1, 1}), 135);
    EXPECT_FLOAT_EQ(TurnBetween({0, 3}, {1, 1}), -45);
}

TEST(Vectors, SlerpKeepsToThePlaneEvenBetweenOpposites) {
    // Halfway between lengths 1 and 3 is 2, and halfway between the two directions is 45 degrees.
    EXPECT_THAT(Slerp(Vec3(1, 0, 0), Vec3(0, 3, 0), 0.5f), IsNear(ToVec3(Direction(45) * 2.f)));
    // Opposite directions leave the plane of the turn open; the result must stay in XY and pass
    // through +Y.
    EXPECT_THAT(Slerp(Vec3(1, 0, 0), Vec3(-1, 0, 0), 0.5f), IsNear(Vec3(0, 1, 0)));
}

TEST(Rotations, EulerAnglesApplyZThenXThenY) {
    // Turning about Z takes +X to +Y, and turning about X then takes that to +Z. With X first the
    // result would be +Y.
    EXPECT_THAT(FromEuler({90, 0, 90}) * Vec3(1, 0, 0), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(FromEuler({90, 90, 0}) * Vec3(0, 1, 0), IsNear(Vec3(1, 0, 0)));
}

TEST(Rotations, EulerAnglesComeBackWithin0To360) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, -30}, {0, 0, 330}},       {{0, 0, 360}, {0, 0, 0}},    {{0, 180, 20}, {0, 180, 20}},
        {{-20, 200, 75}, {340, 200, 75}}, {{90, 50, 20}, {90, 30, 0}}, {{-90, 50, 20}, {270, 70, 0}},
    };
    for (const auto& [given, expected] : cases) EXPECT_THAT(ToEuler(FromEuler(given)), IsWithin(0.05f, expected));
}

TEST(Rotations, BlendsGoTheShorterWayAndClamp) {
    // From 350 to 30 the short way is 40 degrees through zero, so half of it ends at 10.
    EXPECT_NEAR(ToEuler(Slerp(AboutZ(350), AboutZ(30), 0.5f)).z, 10, 1e-3f);
    EXPECT_NEAR(ToEuler(Lerp(AboutZ(350), AboutZ(30), 0.5f)).z, 10, 1e-3f);
    EXPECT_NEAR(ToEuler(Slerp(AboutZ(350), AboutZ(30), 2)).z, 30, 1e-3f);
    EXPECT_NEAR(ToEuler(MoveToward(AboutZ(350), AboutZ(30), 15)).z, 5, 1e-3f);
}

TEST(Rotations, FacingPointsZAlongTheDirection) {
    // The second argument says where Y should point; turning it from +Y to -X is 90 degrees about
    // Z.
    EXPECT_NEAR(ToEuler(Facing({0, 0, 1}, {-1, 0, 0})).z, 90, 1e-3f);
    for (const Vec3& direction : {Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, -1)}) {
        EXPECT_THAT(Facing(direction) * Vec3(0, 0, 1), IsNear(direction));
    }
}

TEST(Affine, AgreesWithMatricesAndUndoesItself) {
    // The rightmost map applies first: (1, 1) is scaled to (-2, 5), turned to (-5, -2) and moved
    // to (-2, 2).
    const Affine mapping = Affine::Moving({3, 4}) * Affine::Turning(90) * Affine::Scaling({-2, 5});
    const Vec2 mapped(-2, 2);
    EXPECT_THAT(mapping.MapPoint({1, 1}), IsNear(mapped));
    EXPECT_THAT(Affine::Flatten(Compose({3, 4, 0}, AboutZ(90), {-2, 5, 1})).MapPoint({1, 1}), IsNear(mapped));
    EXPECT_THAT(MapPoint(mapping.ToMatrix(), {1, 1, 7}), IsNear(ToVec3(mapped, 7)));
    EXPECT_THAT(mapping.Inverse().MapPoint(mapped), IsNear(Vec2(1, 1)));
    // A map that flattens an axis cannot be undone; its inverse sends points to zero instead of
    // dividing by zero.
    EXPECT_EQ(Affine::Scaling({0, 1}).Inverse().MapPoint({1, 1}), Vec2());
}

TEST(Bounds, MappingEnclosesTheTurnedAndMirroredShape) {
    // Mirroring puts x between -4 and 0, turning gives x from -2 to 0 and y from -4 to 0, and
    // moving adds 10 to x. Opposite corners change places on the way, so minimum and maximum must
    // be found anew.
    const Rect rect = Affine::Compose({10, 0}, 90, {-1, 1}).MapRect({0, 0, 4, 2});
    EXPECT_THAT(rect.Min(), IsNear(Vec2(8, -4)));
    EXPECT_THAT(rect.Max(), IsNear(Vec2(10, 0)));

    // A Box is given by its two corners, where a Rect takes a corner and a size.
    const Box box = Box{{0, 0, 0}, {4, 2, 0}}.Mapped(Compose({10, 0, 0}, AboutZ(90), {-1, 1, 1}));
    EXPECT_THAT(box.min, IsNear(Vec3(8, -4, 0)));
    EXPECT_THAT(box.max, IsNear(Vec3(10, 0, 0)));
}

TEST(Bounds, NeighbouringRectanglesShareNothingButBoxesTouch) {
    const Rect left{0, 0, 1, 1};
    const Rect right{1, 0, 1, 1};
    EXPECT_FALSE(left.Overlaps(right));
    // A rectangle excludes its right edge, so a point on a shared edge belongs to one neighbour,
    // not both. A box includes its maximum.
    EXPECT_FALSE(left.Contains({1, 0}));
    EXPECT_TRUE(right.Contains({1, 0}));
    // Rectangles that lie apart intersect in zero size, never a negative one.
    EXPECT_EQ(left.Intersection({5, 5, 1, 1}).Size(), Vec2());
    EXPECT_EQ(left.Including(right), (Rect{0, 0, 2, 1}));
    EXPECT_TRUE((Box{{0, 0, 0}, {1, 1, 0}}).Contains({1, 1, 0}));
}

}  // namespace
}  // namespace engine
