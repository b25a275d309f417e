/*
 * Plays the glider and a moving deck inside a running game, with real respawns, saves and
 * achievements. The glider takes the dog in, flies for it, and gives it back on landing or through
 * a death. Tests go through StepIn or Board first, then act on the glider or call the obstacle's
 * Kill directly, and wait with RunUntil for the state to change. SceneManager::isSpawning tells
 * whether a death has been set off and when its respawn is over.
 */
#include "core/data/level_records.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/physics/collider.h"
#include "hero/death/kill_character.h"
#include "platforms/core_platform.h"
#include "platforms/glider/fall_slower_platform.h"
#include "services/achievements/achievements_constants.h"
#include "support/game_test.h"
#include "support/near.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using State = FallSlowerPlatform::InternalState;

class GliderTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play();
        glider = Load("{from: platforms/glider, position: [-4, 20]}")->FindBelow<FallSlowerPlatform>();
        // Placed far from the glider's course, so that hits come only from explicit calls to Kill.
        obstacle = Load("{from: platforms/glider_obstacle, position: [40, 40]}")->Get<KillCharacter>();
    }

    // Returns as soon as boarding has begun, which may be before the glider is ACTIVE. A failed
    // ASSERT in a helper leaves only the helper, so the test itself would run on.
    void StepIn() {
        Dog().Teleport({-4.4f, 20.03f});
        ASSERT_TRUE(RunUntil([&] { return glider->state() != State::NONE; }));
    }
    void Board() {
        StepIn();
        ASSERT_TRUE(RunUntil([&] { return glider->state() == State::ACTIVE; }));
    }
    void Hit() { obstacle->Kill(glider->Get<engine::Collider>()); }

    engine::Ref<FallSlowerPlatform> glider;
    engine::Ref<KillCharacter> obstacle;
};

// While the dog rides, its own node is inactive, and landing brings it back with its controls.
TEST_F(GliderTest, ItCarriesTheDogHangsWhileJumpIsHeldAndLandsForGood) {
    Board();
    EXPECT_FALSE(Dog().GetNode().IsActive());
    glider->JumpPressed();
    RunSeconds(2);
    // Two seconds with jump held cost it hardly any height from its start at 20.
    EXPECT_NEAR(glider->position().y, 19.9f, 0.1f);
    glider->JumpReleased();
    ASSERT_TRUE(RunUntil([&] { return glider->state() == State::CLOSED; }));
    EXPECT_NEAR(Dog().position().y, 16, 0.06f);
    EXPECT_TRUE(Dog().inputControled());

    const Vec2 landed = glider->position();
    // Stepping off and on again must not start a second flight once the glider is CLOSED.
    glider->m_CorePlatform->CharacterExit(Dog());
    glider->m_CorePlatform->CharacterEnter(Dog());
    RunSeconds(0.5f);
    EXPECT_EQ(glider->state(), State::CLOSED);
    EXPECT_EQ(glider->position(), landed);
}

TEST_F(GliderTest, TheFourthHitKillsTheDogAndARestartMendsIt) {
    // A hit with nobody aboard is not counted: the first flight below still takes four.
    EXPECT_EQ(glider->hit(), FallSlowerPlatform::HitResult::NONE);
    obstacle->Kill(Dog().Get<engine::Collider>());
    // The second life shows that a restart resets the hit count as well as the look and the place.
    for (int life = 0; life < 2; ++life) {
        Board();
        // Taken during the ride; the reference must have turned false once the dog is back, so the
        // input used in flight does not outlive it.
        const auto formerInput = Dog().rvkInput.front();
        for (const char* look : {"Torn 1", "Torn 2", "Torn 3", "Rags"}) {
            // Checked ahead of each hit, so none of the first three may start a respawn.
            EXPECT_FALSE(SceneManager::isSpawning());
            Hit();
            EXPECT_TRUE(NodeNamed(look).IsActive());
        }
        EXPECT_TRUE(SceneManager::isSpawning());
        ASSERT_TRUE(RunUntil([&] { return !SceneManager::isSpawning() && Dog().inputControled(); }));
        EXPECT_FALSE(formerInput);
        glider->restart();
        EXPECT_FALSE(NodeNamed("Rags").IsActive());
        EXPECT_THAT(glider->position(), IsNear(Vec2(-4, 20)));
    }
}

// The respawn puts the dog at the origin. The restart that follows must not drag it back to the
// glider near (-4, 20).
TEST_F(GliderTest, ARestartInFlightLeavesTheDogWhereTheRespawnPutIt) {
    Board();
    RunSeconds(0.5f);
    SceneManager::RespawnImmediate();
    glider->restart();
    RunSeconds(0.5f);
    EXPECT_TRUE(Dog().GetNode().IsActive() && Dog().inputControled());
    EXPECT_THAT(Dog().position(), IsWithin(0.1f, Vec2()));
}

TEST_F(GliderTest, ACheckpointItFliesThroughTakesItForTheDog) {
    Board();
    // Long enough after the dog's last respawn for a checkpoint to want to mark the place.
    glider->JumpPressed();
    RunSeconds(1.5f);
    // Loaded only after the wait, right below the hanging glider, so the touch cannot come too
    // early.
    Load(
        "{from: level/checkpoint, position: [-4, 18], components: {Checkpoint: {checkpointAsset: levels/yard#porch}}}");
    RunSeconds(0.5f);
    EXPECT_EQ(*SceneManager::respawnCheckpointAsset, engine::Assets::Load<CheckpointAsset>("levels/yard#porch"));
    EXPECT_TRUE(SaveManager::HasCheckpoint("yard", "yard-porch"));
    EXPECT_EQ(glider->state(), State::ACTIVE);
}

// Dies between StepIn and ACTIVE, when the dog is only half handed over. After the restart its
// node, controls and time scale must all be back to normal.
TEST_F(GliderTest, ADogThatDiedWhileBoardingHasControlAfterwards) {
    StepIn();
    obstacle->Kill(Dog());
    ASSERT_TRUE(RunUntil([&] { return !SceneManager::isSpawning(); }));
    glider->restart();
    RunSeconds(2);
    EXPECT_TRUE(Dog().GetNode().IsActive() && Dog().inputControled());
    EXPECT_EQ(Dog().timeScale, 1);
}

using RiderAchievementTest = GameTest;

// The goal is 25 units off, 2.5 seconds at speed 10. After 1.5 seconds about 15 are ridden, too
// few for the achievement; by 3 seconds the full 25 are, and the last half second at rest adds
// nothing.
TEST_F(RiderAchievementTest, OnlyTheDistanceRiddenCounts) {
    Play();
    const auto platform = Load(R"(
- {from: platforms/deck, position: [0, 50], components: {CorePlatform: {}, RiderAchievementTrigger: {},
   MovePlatformToPosition: {platform: ., target: /Goal, speed: 10}}}
- {name: Goal, position: [25, 50]})")
                              ->Get<CorePlatform>();
    Dog().Teleport({0, 50.02f});
    platform->CharacterEnter(Dog());
    RunSeconds(1.5f);
    EXPECT_FALSE(SaveManager::HasAchievement(AchievementsConstants::HUMANRIDER));
    RunSeconds(1.5f);
    // Adding zero reads the stored total without changing it.
    EXPECT_NEAR(SaveManager::AddCloudDistance(0), 25, 0.05f);
    EXPECT_TRUE(SaveManager::HasAchievement(AchievementsConstants::HUMANRIDER));
}

}  // namespace
}  // namespace Ruvek
