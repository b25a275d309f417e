/*
 * Plays the boss fight against the real dog with a hand, three life pictures and one electric
 * rope. Activation makes the hand follow the dog and strike every five seconds, and while a strike
 * lasts the rope sequence is paused. Hits take lives until the boss withdraws. Timing carries over
 * from line to line, so the durations in a test add up from its Activate call.
 */
#include "scripting/setpieces/factory/factory_boss.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/vector/picture_drawer.h"
#include "hero/rvk_character_controller.h"
#include "scripting/sequences/events_trigger.h"
#include "support/game_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class FactoryBossTest : public GameTest {
protected:
    // The game starts before the boss is loaded, so that the dog it follows is already there. The
    // looping sequence switches the rope on every half second, which makes a visible rope the sign
    // that the sequence is running.
    void SetUp() override {
        GameTest::SetUp();
        Play();
        Load(R"(
name: Boss
components:
  KillCharacter: {}
  CameraShakeTrigger: {}
  EventsTrigger: {loop: true, events: [{delay: 0.5, onTrigger: {target: ./Rope, call: Node.SetActive, with: true}}]}
  FactoryBoss:
    hand: ./Hand
    healthBarlives: [./Pip0, ./Pip1, ./Pip2]
    electricRopes: [./Rope]
    cameraShakeTrigger: .
    handAnimator: ./Hand
    electricEventTrigger: .
    onKilled: {call: Tally.Note, with: killed}
    onHit: {call: Tally.Note, with: hit}
    onStrike: {call: Tally.Note, with: strike}
children:
  - name: Hand
    position: [6, 3]
    components:
      Animator:
        machine: {asset: StateMachine, parameters: {Strike: trigger}, states: {hover: {go: {strike: Strike}}, strike: {length: 2.5, then: hover}}}
  - {name: Rope}
  - {name: Pip0, components: {PictureDrawer: {picture: art/logo.svg}}}
  - {name: Pip1, components: {PictureDrawer: {picture: art/logo.svg}}}
  - {name: Pip2, components: {PictureDrawer: {picture: art/logo.svg}}}
)");
        boss = On<FactoryBoss>("Boss");
        RunFrames();
    }

    // Draws the lives in list order, o for a shown picture and a dot for a hidden one. With one
    // life lost it reads "oo.", since they go from the end.
    std::string Pips() {
        std::string shown;
        for (const auto& pip : boss->healthBarlives) shown += pip->IsEnabled() ? "o" : ".";
        return shown;
    }
    // A save without statistics yet falls back to a fresh record instead of failing.
    static int Deaths() { return SaveManager::data().stats.value_or(SaveStatsData()).deaths; }

    engine::Ref<FactoryBoss> boss;
};

TEST_F(FactoryBossTest, AnActiveHandFollowsTheDogAndStrikesEveryFiveSecondsHoldingTheSparks) {
    EXPECT_FALSE(boss->activated);
    EXPECT_EQ(boss->lives, 3);
    RunSeconds(1);
    EXPECT_NEAR(NodeNamed("Hand").Position().x, 6, 1e-4f) << "asleep";

    boss->Activate();
    EXPECT_TRUE(Logged("Boss activated"));
    RunSeconds(3);
    EXPECT_NEAR(NodeNamed("Hand").Position().x, Dog().GetNode().Position().x, 0.05f);
    EXPECT_TRUE(NodeNamed("Rope").IsActive()) << "the sequence runs";

    // Brings the time to 5.1 s, just past the first strike at 5.
    RunSeconds(2.1f);
    EXPECT_EQ(Tally::Take(), "strike");
    EXPECT_TRUE(boss->striking);
    EXPECT_EQ(On<engine::Animator>("Hand")->CurrentState().name, "strike");
    EXPECT_TRUE(boss->electricEventTrigger->isPaused);
    const float struckAt = NodeNamed("Hand").Position().x;
    // The dog moves away so that a hand that still followed would be caught leaving its place.
    Dog().Teleport({-3, 0});
    // The strike runs from 5 to 7.5 s: at 7.4 the hand is still held, and 0.2 s later it is free
    // and the sparks resume.
    RunSeconds(2.3f);
    EXPECT_EQ(NodeNamed("Hand").Position().x, struckAt) << "a striking hand stays put";
    RunSeconds(0.2f);
    EXPECT_FALSE(boss->striking);
    EXPECT_FALSE(boss->electricEventTrigger->isPaused);
    RunSeconds(2.4f);
    EXPECT_EQ(Tally::Take(), "strike") << "five seconds after the last";
}

TEST_F(FactoryBossTest, TheLastHitKillsItAndItWithdrawsAndAHitAfterwardsKillsItAgain) {
    boss->Activate();
    EXPECT_EQ(Pips(), "ooo");
    boss->Hit({});
    EXPECT_EQ(Pips(), "oo.");
    boss->Hit({});
    EXPECT_EQ(Tally::Take(), "hit hit");
    boss->Hit({});
    // On the last life the kill is announced before the hit.
    EXPECT_EQ(Tally::Take(), "killed hit");
    EXPECT_EQ(Pips(), "...");
    EXPECT_FALSE(boss->activated);
    EXPECT_FALSE(NodeNamed("Rope").IsActive());

    RunSeconds(6);
    EXPECT_EQ(Tally::Take(), "") << "no more strikes";
    EXPECT_GT(NodeNamed("Hand").Position().x, 700) << "on its way to the side";
    boss->Activate();
    EXPECT_FALSE(boss->activated) << "a beaten boss stays beaten";

    // Lives are not held at zero: a fourth hit takes them to -1 and announces the kill again.
    boss->Hit({});
    EXPECT_EQ(boss->lives, -1);
    EXPECT_EQ(Tally::Take(), "killed hit");
    RunSeconds(10);
    EXPECT_NEAR(NodeNamed("Hand").Position().x, FactoryBoss::kRetreatX, 0.01f);
}

TEST_F(FactoryBossTest, AStrikeKillsTheDogUnlessTheSameFrameBeatsTheBoss) {
    boss->Activate();
    boss->RuvekHit();
    RunFrames();
    EXPECT_EQ(Deaths(), 1);
    RunSeconds(3);

    boss->Hit({});
    boss->Hit({});
    // The boss has one life left here. The strike's kill waits for the frame, so the hit in the
    // same frame beats the boss first and the dog's death count stays at 1.
    boss->RuvekHit();
    boss->Hit({});
    RunSeconds(1);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(FactoryBossTest, DeactivatingKeepsTheStrikeAndTheCountUntilTheyRunOut) {
    boss->Activate();
    RunSeconds(5.1f);
    ASSERT_TRUE(boss->striking);
    boss->Deactivate();
    EXPECT_TRUE(boss->striking);
    // Brings the time to 7.6 s, past the end of the strike that began at 5.
    RunSeconds(2.5f);
    EXPECT_FALSE(boss->striking) << "the scheduled end still comes";
    EXPECT_FALSE(boss->electricEventTrigger->isPaused);

    RunSeconds(1);
    boss->Hit({});
    boss->Activate();
    EXPECT_EQ(Pips(), "ooo") << "every life back";
    // Clears the earlier strike and hit, leaving the record empty for the timing check.
    Tally::Take();
    // Reactivating does not restart the count, so the wait is worked out from what is left. With 2
    // s counted, the test runs 2.9 s without a strike and expects one within the next 0.2 s.
    const float counted = boss->counter;
    RunSeconds(5 - counted - 0.1f);
    EXPECT_EQ(Tally::Take(), "");
    RunSeconds(0.2f);
    EXPECT_EQ(Tally::Take(), "strike");
}

}  // namespace
}  // namespace Ruvek
