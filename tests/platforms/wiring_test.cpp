/*
 * Checks parts that act on a platform from outside: a breaker with a rider sensor, a linked
 * trigger, a stamping cycle and a current. Events are wired in the loaded text to Tally.Note, and
 * Tally::Take hands back the words noted since the last call in their order, so an expected string
 * also fixes how often something was told.
 */
#include "platforms/stepping_test.h"
#include "platforms/wiring/destructible_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using WiringTest = SteppingTest;

TEST_F(WiringTest, APadTellsOfItsRiderWhoFallsWhenTheThirdTapBreaksIt) {
    const auto breakable = LoadDeck<DestructiblePlatform>(R"(CorePlatform: {},
        DestructiblePlatform: {platform: ., onTap: {call: Tally.Note, with: tap}, onComplete: {call: Tally.Note, with: broken}},
        PressurePadTrigger: {platform: ., onCharacterEnter: {call: Tally.Note, with: enter}, onCharacterExit: {call: Tally.Note, with: exit}})");
    Spawn();
    // One tap more than it takes: the fourth must add no word after the break.
    for (int i = 0; i < 4; ++i) {
        engine::Deliver(breakable->GetNode(), &engine::PressHandler::OnPointerDown, engine::Pointer(0));
        Step(5);
    }
    EXPECT_EQ(Tally::Take(), "enter tap tap tap broken exit");
}

TEST_F(WiringTest, AConnectedPlatformRisesWhileItsTriggerIsRiddenAndReturnsUndisturbed) {
    const auto root = Load(R"(
from: platforms/connected
components:
  ConnectedPlatforms: {onTopReached: {call: Tally.Note, with: top}, onRestart: {call: Tally.Note, with: back}})");
    deck = On<CorePlatform>("Deck");
    Spawn({0, 0.2f}, 3);
    EXPECT_THAT(deck->position(), IsNear(Vec2(2, 0.9f)));
    engine::Destroy(hero->GetNode());
    Step(145);
    EXPECT_EQ(Tally::Take(), "top");
    Step(10);
    EXPECT_EQ(Tally::Take(), "back");
    Spawn({0, 0.2f}, 0);
    HoldUntil(0, [&] { return deck->positionY() < -0.999f; });
    Step(100);
    EXPECT_EQ(Tally::Take(), "top");
}

TEST_F(WiringTest, AStamperFollowsItsCurveAndThudsOnceInEachCycle) {
    LoadDeck<CorePlatform>(R"(CorePlatform: {}, MovingPlatform: {spline: /Path, targetPlatform: .},
        AnimatedPlatforms: {animationCurve: linear,
            animatedPlatforms: [{movingPlatform: ., onPlatformHitGround: {call: Tally.Note, with: thud}}]})");
    // 23 + 4 + 73 steps make one cycle of 100, so the second pass meets the thud in the same
    // window. With a linear curve, step 27 stands for 0.27 of the path of 10, hence x = 2.7.
    for (int cycle = 0; cycle < 2; ++cycle) {
        Step(23);
        EXPECT_EQ(Tally::Take(), "");
        Step(4);
        EXPECT_EQ(Tally::Take(), "thud");
        EXPECT_NEAR(deck->positionX(), 2.7f, 0.11f);
        Step(73);
    }
}

TEST_F(WiringTest, ACurrentCarriesAPlatformUntilItIsOutside) {
    Load("{from: platforms/current}");
    LoadDeck<CorePlatform>("CorePlatform: {}");
    Step(200);
    EXPECT_NEAR(deck->positionX(), 2.78f, 0.06f);
}

}  // namespace
}  // namespace Ruvek
