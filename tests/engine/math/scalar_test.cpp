/*
 * Pins down the edge cases of the scalar helpers, from rounding and wrapping to damping over many
 * frames.
 */
#include "engine/math/scalar.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Scalar, LerpsStopAtTheirEndsAndArriveExactly) {
    EXPECT_EQ(Lerp(2, 4, -1), 2);
    // In float 0.1 - 1e8 rounds to -1e8, so adding the whole difference to the start would give 0
    // and miss the end.
    EXPECT_EQ(Lerp(1e8f, 0.1f, 3), 0.1f);
    EXPECT_EQ(Mix(2, 4, 2), 6);
    EXPECT_EQ(InverseLerp(4, 2, 2.5f), 0.75f);
    EXPECT_EQ(InverseLerp(3, 3, 5), 0);
}

TEST(Scalar, ClampTriesTheLowBoundFirst) {
    EXPECT_EQ(Clamp(3, 5, 1), 5);
    EXPECT_EQ(Clamp(7, 5, 1), 1);
}

TEST(Scalar, HalvesRoundToTheEvenNumberAndNothingOverflows) {
    const std::pair<float, int> cases[] = {{0.5f, 0},   {1.5f, 2},          {112.5f, 112},           {-2.5f, -2},
                                           {-2.6f, -3}, {1e20f, INT32_MAX}, {-kInfinity, INT32_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Scalar, WrappingNeverReachesTheLength) {
    EXPECT_EQ(Wrap(-1, 4), 3);
    EXPECT_EQ(Wrap(8, 4), 0);
    // In float -1e-9 + 360 rounds to 360, which is the length itself and must come out as 0.
    EXPECT_EQ(Wrap(-1e-9f, 360), 0);
    EXPECT_EQ(Wrap(1, 0), 0);
    EXPECT_EQ(WrapIndex(-4, 3), 2);
    EXPECT_EQ(PingPong(5, 4), 3);
    EXPECT_EQ(PingPong(-1, 4), 1);
}

TEST(Scalar, AnglesGoTheShorterWayRound) {
    EXPECT_EQ(AngleDifference(350, 10), 20);
    EXPECT_EQ(AngleDifference(180, 0), 180);
    // From 10 to 350 is -20 the short way, and a quarter of that is -5, which leads to 5.
    EXPECT_EQ(LerpAngle(10, 350, 0.25f), 5);
}

TEST(Scalar, NearlyEqualIsRelative) {
    EXPECT_TRUE(NearlyEqual(1000, 1000.0005f));
    EXPECT_FALSE(NearlyEqual(1e-9f, 2e-9f));
    EXPECT_FALSE(NearlyEqual(1, kInfinity));
}

float DampedForASecond(int frames, float maxSpeed = kInfinity) {
    float value = 0;
    float velocity = 0;
    for (int i = 0; i < frames; ++i)
        value = Damp(value, 10, velocity, 0.5f, 1.f / static_cast<float>(frames), maxSpeed);
    return value;
}

TEST(Damping, FollowsTheSameSpringAtAnyFrameRate) {
    // A critically damped spring with a smoothing time of 0.5 has the rate 2 / 0.5 = 4. After one
    // second (1 + 4) * e^-4 of the way is left, so the value is about 9.08.
    const float expected = 10 * (1 - 5 * std::exp(-4.f));
    for (const int frames : {1, 30, 240}) EXPECT_NEAR(DampedForASecond(frames), expected, 1e-3f);
    EXPECT_LT(DampedForASecond(60, 2), 2);
}

TEST(Damping, NeverOvershootsAndHoldsStillWhileTimeDoes) {
    float velocity = 500;
    EXPECT_EQ(Damp(0, 1, velocity, 1, 0), 0);
    EXPECT_EQ(velocity, 500);
    // At speed 500 the value would fly past 1, so it stops there and its velocity is cleared.
    EXPECT_EQ(Damp(0, 1, velocity, 1, 0.1f), 1);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(Damp(0, 1, velocity, 0, 0.1f), 1);
}

}  // namespace
}  // namespace engine
