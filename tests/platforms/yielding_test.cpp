/*
 * Exercises platforms that give way under the dog: a see-saw, a sinking slab, a float, a raft and
 * a mushroom. As a rule a test loads one, spawns the dog, lets steps pass and then removes the dog
 * to watch the recovery. Above and Below, at y = 1 and -1, serve as limits, and Line is the water
 * level that a test or the raft itself moves.
 */
#include "platforms/stepping_test.h"
#include "platforms/yielding/bounce_platform.h"
#include "platforms/yielding/decreasing_platform.h"
#include "platforms/yielding/tilt_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using YieldingTest = SteppingTest;

TEST_F(YieldingTest, ASeeSawTipsByLeverageUpToItsLimitAndRightsItselfAfterTheDelay) {
    const auto seeSaw = LoadDeck<TiltPlatform>("TiltPlatform: {limitMinAngle: true, minAngle: -5, maxAngle: 5}");
    Spawn({-0.25f, 0.02f}, 0);
    HoldUntil(0, [&] { return seeSaw->tiltSpeed != 0; });
    // The first speed seen has already lost one step of damping; 0.135 is the share left after a
    // whole second.
    EXPECT_NEAR(seeSaw->tiltSpeed, 5 * std::pow(0.135f, frame), 0.05f);
    Step(100);
    EXPECT_NEAR(seeSaw->rotation(), 5, 1e-3);

    engine::Destroy(hero->GetNode());
    Step(25);
    EXPECT_NEAR(seeSaw->rotation(), 5, 1e-3);
    HoldUntil(0, [&] { return seeSaw->rotation() < 4.99f; });
    Step();
    // A righting step keeps 0.95 of the angle: 5 became 4.75 on the step just awaited and is
    // 4.5125 now.
    EXPECT_NEAR(seeSaw->rotation(), 5 * 0.95f * 0.95f, 1e-3);
}

TEST_F(YieldingTest, ASlabSinksWhileRiddenAndOneStepLongerOrTheOtherWayRound) {
    const auto slab = LoadDeck<DecreasingPlatform>("DecreasingPlatform: {topLimit: /Above, bottomLimit: /Below}");
    Spawn({0, 0.04f}, 2);
    EXPECT_NEAR(slab->positionY(), -1, 1e-4);
    slab->revertedIncreasingPlatform = true;
    Step(50);
    EXPECT_NEAR(slab->positionY(), 0, 1e-3);
    engine::DestroyNow(hero->GetNode());
    // The slab still moves as if ridden for one step after the dog is gone, and only the next one
    // turns it round.
    Step();
    EXPECT_GT(slab->velocity().y, 0);
    Step();
    EXPECT_LT(slab->velocity().y, 0);
}

TEST_F(YieldingTest, AFloatFollowsItsLineAndDipsUnderAFallingDog) {
    LoadDeck<CorePlatform>("FloatingPlatform: {waterLevel: /Line}");
    NodeNamed("Line").SetPosition(Vec2(0, -2));
    Step(157);  // One whole bob.
    EXPECT_NEAR(deck->positionY(), -2, 0.03f);
    Spawn({0, 0}, 0);
    HoldUntil(0, [&] { return deck->occupied(); });
    const float before = deck->positionY();
    Step(12);
    EXPECT_LT(deck->positionY(), before - 0.02f);
}

TEST_F(YieldingTest, ARaftTakesItsWaterLineDownAndTipsAndComesUpAgain) {
    LoadDeck<CorePlatform>("WaterPlatform: {waterLevel: /Line, topLimit: /Above, bottomLimit: /Below}");
    Spawn({0.6f, 0.3f}, 3);
    // The line stops exactly at the lower limit, while the raft bobs about it and needs a
    // tolerance.
    EXPECT_EQ(NodeNamed("Line").Position().y, -1);
    EXPECT_NEAR(deck->positionY(), -0.9f, 0.15f);
    EXPECT_NEAR(deck->rotation(), -25, 1e-3);
    engine::Destroy(hero->GetNode());
    Step(150);
    EXPECT_EQ(NodeNamed("Line").Position().y, 1);
}

TEST_F(YieldingTest, BouncesInARowGoHigherUntilThePowerHasDrained) {
    const auto mushroom = Load("{from: platforms/bouncing, position: [0, -0.5]}")->FindBelow<BouncePlatform>();
    Spawn({0, 0.1f}, 0);
    const float first = Hold(0, 1);
    const float later = Hold(0, 8);
    EXPECT_GT(first, 1.3f);
    EXPECT_GT(later, first + 0.8f);
    engine::Destroy(hero->GetNode());
    Step(200);
    EXPECT_EQ(mushroom->jumpPower, mushroom->minJumpPower);
}

}  // namespace
}  // namespace Ruvek
