/*
 * Checks seeded random numbers against recorded values, integer and circle draws over many
 * samples, and noise for its smoothness and spread.
 */
#include "engine/math/random.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/math/noise.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Recorded plays depend on these numbers.
TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    RandomStream stream(1234567);
    EXPECT_EQ(stream.Bits(), 6457827717110365317u);
    EXPECT_EQ(stream.Bits(), 3203168211198807973u);

    Random::Seed(1234567);
    EXPECT_EQ(Random::Bits(), 6457827717110365317u);
}

std::set<int> IntegersDrawn(int from, int end) {
    RandomStream stream;
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(stream.Integer(from, end));
    return drawn;
}

// An end below the start counts downwards, so 2 to -1 gives 2, 1 and 0, while equal bounds give
// the start. The widest range must not overflow, and its 200 draws are expected to differ.
TEST(Random, IntegersTakeInTheStartButNotTheEnd) {
    EXPECT_THAT(IntegersDrawn(-1, 2), ElementsAre(-1, 0, 1));
    EXPECT_THAT(IntegersDrawn(2, -1), ElementsAre(0, 1, 2));
    EXPECT_THAT(IntegersDrawn(4, 4), ElementsAre(4));
    EXPECT_EQ(IntegersDrawn(INT32_MIN, INT32_MAX).size(), 200u);
}

TEST(Random, PointsFillTheCircleEvenly) {
    RandomStream stream;
    int nearTheMiddle = 0;
    for (int i = 0; i < 4000; ++i) {
        const float radius = Length(stream.InCircle());
        ASSERT_LE(radius, 1);
        // Half the radius encloses a quarter of the area, so an even spread puts about 1000 of
        // 4000 points there.
        nearTheMiddle += radius < 0.5f;
    }
    EXPECT_NEAR(nearTheMiddle, 1000, 100);
}

TEST(Noise, IsSmoothAcrossZeroAndSpansMostOfItsRange) {
    float least = 1;
    float greatest = 0;
    for (int step = -3000; step < 3000; ++step) {
        const float x = static_cast<float>(step) / 100;
        const float value = Noise(x, x * 0.37f);
        // The second argument is the same in both calls, so only x differs between neighbours.
        ASSERT_NEAR(Noise(x + 0.01f, x * 0.37f), value, 0.02f) << x;
        least = std::min(least, value);
        greatest = std::max(greatest, value);
    }
    EXPECT_LT(least, 0.3f);
    EXPECT_GT(greatest, 0.7f);
}

}  // namespace
}  // namespace engine
