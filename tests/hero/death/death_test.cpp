/*
 * Plays the dog's death from the kill volumes to the checkpoint and watches animator states,
 * control, time scale and the saved count. SetUp has already brought the dog to idle, so a test
 * walks it to x = 3 or calls Kill directly, then steps time until the next state shows. A Reaches
 * that must fail uses up its time first, so it and the one after it bracket a moment. Tally::Take
 * empties the notes, so a later call reports only newer ones.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "hero/death/kill_character.h"
#include "hero/dog_test.h"
#include "support/tally.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

class DeathTest : public DogTest {
protected:
    /// Two kill volumes and a pad lie on top of each other at x = 3.
    void SetUp() override {
        DogTest::SetUp();
        Play(R"(
  - name: Thorns
    layer: Kill
    copies: [{name: Thorns, position: [3, 0]}, [3, 0]]
    components:
      RectCollider: {trigger: true}
      KillCharacter: {}
      CollisionTrigger: {onTriggerEnter: {call: KillCharacter.Kill}}
  - name: Pad
    layer: Trigger
    position: [3, 0]
    components:
      RectCollider: {trigger: true, size: [3, 1]}
      CollisionTrigger: {onTriggerExit: {call: Tally.Note, with: released}})");
        killer = On<KillCharacter>("Thorns");
    }

    // A save that has no statistics yet reads as zero deaths.
    static int Deaths() { return SaveManager::data().stats.value_or(SaveStatsData()).deaths; }

    engine::Ref<KillCharacter> killer;
};

TEST_F(DeathTest, TheDogDiesOnceLetsGoOfItsZonesAndWakesAtTheCheckpoint) {
    HoldUntil(1, [&] { return State() == "dying"; });
    EXPECT_FALSE(hero->inputControled());
    EXPECT_EQ(hero->timeScale, 0.1f);
    // A bark and a second Kill must leave the running death alone: the wake-up still comes 0.9 to
    // 1.1 s from here, and the count ends at 1.
    dog->Bark({});
    killer->Kill(*hero);
    EXPECT_FALSE(Reaches("wake up", 0.9f));
    EXPECT_EQ(Tally::Take(), "");

    ASSERT_TRUE(Reaches("wake up", 0.2f));
    EXPECT_EQ(Tally::Take(), "released");
    EXPECT_NEAR(hero->position().x, 0, 0.01f);
    EXPECT_FALSE(hero->inputControled()) << "until the iris is open";
    RunSeconds(2);
    EXPECT_TRUE(hero->inputControled());
    EXPECT_EQ(hero->timeScale, 1);
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(DeathTest, WhatTheHeroHadComesBackEvenAfterASecondDeathBehindTheIris) {
    for (const bool inControl : {true, false}) {
        hero->SetInputControled(inControl);
        hero->timeScale = 0.5f;
        for (int death = 0; death < 2; ++death) {
            // The second round kills the dog at the wake-up, while control is still off. Storing
            // the hero's state again at that point would bring back the wrong values. Two rounds
            // for each of two settings make the 4 deaths.
            killer->Kill(*hero);
            ASSERT_TRUE(Reaches("dying"));
            ASSERT_TRUE(Reaches("wake up"));
        }
        RunSeconds(0.6f);
        EXPECT_EQ(hero->inputControled(), inControl);
        EXPECT_EQ(hero->timeScale, 0.5f);
    }
    EXPECT_EQ(Deaths(), 4);
}

using CrushedTest = DogTest;

TEST_F(CrushedTest, APressDoesNotPushTheDeadDogThroughTheFloorAndTheWokenDogIsDynamicAgain) {
    Play("  - {from: platforms/stamper, position: [2, 0]}");
    // Under it while it is up, as a player would walk in.
    ASSERT_TRUE(RunUntil([] { return NodeNamed("Block").Position().y > 2.19f; }));
    hero->Teleport({2, 0});
    ASSERT_TRUE(Reaches("dying"));
    // The lowest point is tracked through the whole death, since the respawn would hide a push
    // through the floor, whose top is at y = 0.
    float lowest = hero->position().y;
    ASSERT_TRUE(RunUntil([&] {
        lowest = std::min(lowest, hero->position().y);
        return State() == "wake up";
    }));
    EXPECT_GT(lowest, -0.05f);
    RunSeconds(2);
    EXPECT_TRUE(hero->inputControled());
    EXPECT_FALSE(hero->rigidBody2D()->IsKinematic());
}

TEST_F(DeathTest, DrowningHasItsOwnStateAndSoundAndOnlyTheHerosCollidersCount) {
    killer->type = DEATH_TYPE::DROWN;
    killer->Kill(On<engine::Collider>("Floor"));
    killer->Kill(nullptr);
    EXPECT_EQ(Deaths(), 0);

    killer->Kill(hero->killZone);
    ASSERT_TRUE(Reaches("drowning", 0.1f));
    EXPECT_TRUE(dog->customDeathAudioSource->IsPlaying());
    EXPECT_FALSE(Reaches("wake up", 1.1f));
    EXPECT_TRUE(Reaches("wake up", 0.2f));
}

TEST_F(DeathTest, AChallengeEndsOnTheDeathScreenWhereTheDogFell) {
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    CanvasSwitcher::instance();
    HoldUntil(1, [&] { return State() == "dying"; });
    killer->Kill(*hero);
    EXPECT_TRUE(RunUntil([] { return *CanvasSwitcher::currentScreen == CanvasSwitcher::DEATHSCREEN; }, 2));
    EXPECT_GT(hero->position().x, 2);
    EXPECT_EQ(Deaths(), 1);

    // The Kill on the dying dog added nothing; after the respawn the next one counts at once.
    SceneManager::RespawnImmediate(hero);
    killer->Kill(*hero);
    EXPECT_EQ(Deaths(), 2);
}

TEST_F(DeathTest, EachCountEarnsOnlyItsOwnAchievement) {
    const std::pair<int, std::string> cases[] = {
        {9, ""}, {10, "resurected"}, {99, "resurected"}, {100, "ressurectionroutine"}, {1000, "revenant"}};
    for (const auto& [earlierDeaths, name] : cases) {
        // KillStats handles one further death on top of the row's count. The rows 9 and 10, and 99
        // and 100, sit on both sides of a threshold, and at 100 the lower achievement must stay
        // unearned.
        SaveManager::data().achievements = {};
        SaveManager::data().stats = SaveStatsData{.deaths = earlierDeaths};
        KillCharacter::KillStats();
        for (const std::string other : {"resurected", "ressurectionroutine", "revenant"}) {
            EXPECT_EQ(SaveManager::HasAchievement("com.tarnwellbrae.ruvek2." + other), other == name) << earlierDeaths;
        }
    }
}

}  // namespace
}  // namespace Ruvek
