/*
 * Plays through spawning, checkpoints, streamed parts, level ends and start-up, and checks what
 * the static managers hold, log or save afterwards. Most tests bring up a level first and then
 * move the dog or call a manager directly. Two services defined here write what they are sent to
 * Tally, and Tally::Take hands it back for comparison. They are installed just before the calls
 * under test, so that earlier reports stay out of the text.
 */
#include "core/checkpoints/checkpoint.h"
#include "core/data/game_asset.h"
#include "core/data/level_records.h"
#include "core/flow/level_streaming.h"
#include "core/flow/load_level_trigger.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "core/startup/splash_screen_manager.h"
#include "engine/content/assets.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/achievement_service.h"
#include "engine/platform/services/analytics_service.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"
#include "hero/skins/skin_asset.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievement_trigger.h"
#include "services/analytics_manager.h"
#include "support/game_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using engine::Clock::Scale;
using Flow = GameTest;

struct NotingAnalytics : engine::AnalyticsService {
    bool Send(std::string_view event, const Parameters& parameters) override {
        // Only the second parameter is noted, so an event must have none at all or at least two
        // with an int in second place.
        Tally::Note(fmt::format("{}{};", event,
                                parameters.empty() ? "" : fmt::format(" {}", std::get<int>(parameters[1].second))));
        return true;
    }
};

// Claims to be signed in and notes the percentage alone, neither the id nor a call to the
// callback.
struct SignedInAchievements : engine::AchievementService {
    bool IsSignedIn() const override { return true; }
    void Report(std::string_view, double percent, const std::function<void(bool)>&) override {
        Tally::Note(fmt::format("{}", percent));
    }
};

TEST_F(Flow, TheFirstSpawnFreezesTimeAndGivesBackTheScaleItFound) {
    // A scale other than 1 tells a restored scale from one that was merely reset.
    engine::Clock::SetScale(0.5f);
    BeginLoading("levels/yard", "shed");
    ASSERT_TRUE(RunUntil(&SceneManager::isSpawnHoldingTime));
    EXPECT_EQ(Scale(), 0);
    EXPECT_NEAR(Dog().position().x, 5, 0.01f);

    RunFrames(5);
    SceneManager::Spawn(Dog());  // Must not cut in, and remember the frozen scale.
    RunSeconds(1);
    EXPECT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(SceneManager::loadedScene()->isFirstSpawnEnabled());
}

TEST_F(Flow, ASpawnThatIsCutOffStillLetsTimeRun) {
    Play();
    SceneManager::Spawn(Dog());
    // Cuts the spawn off by a transition; the second half does the same by unloading the scene.
    // Either way the frozen scale must not be left behind.
    CameraController::instance()->ShowTransition(false, 1, Dog().GetNode(), {}, TransitionType::DEFAULT);
    RunFrames();
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(SceneManager::isSpawning());

    SceneManager::Spawn(Dog());
    SceneManager::UnloadScene();
    RunFrames(2);
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(SceneManager::isSpawning() || SceneManager::inGame());
}

TEST_F(Flow, TheRespawnPointOnlyMovesForwardAndEachCheckpointReportsOnce) {
    Play();
    engine::AnalyticsService::Install<NotingAnalytics>();
    AnalyticsManager::AddDeath();
    // The step back to 5 reports that checkpoint but leaves the respawn point at 13, and the
    // second visit to 13 reports nothing.
    for (float x : {13.f, 5.f, 13.f}) Visit({x, 0});
    EXPECT_EQ(SceneManager::respawnCheckpoint()->Name(), "Porch");
    // The 1 follows the single AddDeath above; the next report starts from 0 again.
    EXPECT_EQ(Tally::Take(), "completedCheckpoint yard porch 1; completedCheckpoint yard shed 0;");
    EXPECT_THAT(engine::Preferences::GetString("save_data_0"), testing::HasSubstr("yard-shed"));

    // With the node of the respawn checkpoint gone, the respawn has to fall back on the scene's
    // first checkpoint, at x 0.
    engine::DestroyNow(NodeNamed("Porch"));
    SceneManager::RespawnImmediate();
    EXPECT_TRUE(Logged("Checkpoint not found, taking first"));
    EXPECT_NEAR(Dog().position().x, 0, 0.01f);
}

TEST_F(Flow, WithoutASpawnPointTheDogIsPutOnGroundWithinReach) {
    Play();
    On<Checkpoint>("Gate")->spawnPoint = {};
    // The two heights lie on either side of the reach: from 4.5 the dog is set down on the ground
    // at 0, from 4.9 it stays where the checkpoint is.
    for (const auto& [height, expected] : {std::pair(4.5f, 0.f), std::pair(4.9f, 4.9f)}) {
        NodeNamed("Gate").SetPosition(engine::Vec2(0, height));
        SceneManager::RespawnImmediate();
        EXPECT_NEAR(Dog().position().y, expected, 0.02f);
    }
}

TEST_F(Flow, APartThatIsLoadedOrStillLoadingIsNotLoadedAgain) {
    Play("levels/split");
    LevelStreamingController& streaming = *engine::Scenes::Find<LevelStreamingController>();
    // Counts the checkpoints in the scenes that belong to the east part, so a part loaded twice
    // would show as 2.
    const auto eastCheckpoints = [] {
        int count = 0;
        for (const auto& checkpoint : engine::Scenes::FindAll<Checkpoint>())
            count += checkpoint->checkpointAsset == engine::Assets::Load<CheckpointAsset>("levels/split#east");
        return count;
    };
    streaming.addPart(1);
    // This call comes while the part is still loading, the one after the wait when it is already
    // there.
    streaming.addPart(1);
    RunSeconds(1);
    streaming.addPart(1);
    RunSeconds(1);
    EXPECT_EQ(eastCheckpoints(), 1);
}

TEST_F(Flow, TheLastBoneBringsTheRewardSkinAndWhatIsHeldIsGoneNextTime) {
    Play();
    Visit({2, 0.8f});
    // The reward is the last entry in the level's list of skins.
    EXPECT_TRUE(SaveManager::HasSkin(*SceneManager::loadedScene()->level->skins.back()));
    Play();
    // The bone was picked up and must not come back; the bulb was not and shows that only held
    // things are hidden.
    EXPECT_FALSE(NodeNamed("Bone").IsActive());
    EXPECT_TRUE(NodeNamed("Bulb").IsActive());
}

TEST_F(Flow, ARewardSkinWithoutAGuidIsSkipped) {
    Play();
    SceneManager::loadedScene()->level->skins.back()->guid.clear();
    Visit({2, 0.8f});
    // The bone itself is still saved, so a missing guid costs no more than the skin.
    EXPECT_TRUE(SaveManager::GetBones() && !SaveManager::GetSkins());
}

TEST_F(Flow, ALevelEndsOnceAndIsSavedBeforeTheDogSleeps) {
    Play();
    // Gets the checkpoint's own report out of the way before the noting service is installed.
    Visit({13, 0});
    engine::AnalyticsService::Install<NotingAnalytics>();
    On<LoadLevelTrigger>("End")->Load();
    On<LoadLevelTrigger>("End")->Load();
    EXPECT_EQ(Tally::Take(), "completedLevel yard;");
    // No frame has run since Load, so the save was written within the call itself.
    EXPECT_THAT(engine::Preferences::GetString("save_data_0"), testing::HasSubstr(R"("completed":true)"));
}

TEST_F(Flow, AfterTheLastPlayableLevelComesTheMenu) {
    const auto yard = engine::Assets::Load<LevelAsset>("levels/yard");
    const auto game = GameAsset::Instance();
    const auto next = game->levels.front();
    // With just these two levels, making the second unplayable leaves nothing after the yard but
    // the menu.
    game->levels = {yard, next};
    game->mainMenu->levelSceneName = "menu";
    WriteFile("scenes/menu.yaml", "name: Menu");

    // Each flag is tried by itself and put back before the next round, so neither can hide a
    // failure of the other.
    for (bool LevelAsset::*flag : {&LevelAsset::preview, &LevelAsset::hidden}) {
        Play();
        SceneManager::respawnCheckpointAsset = nullptr;
        *next.*flag = true;
        EXPECT_TRUE(SceneManager::LoadNextSceneAsync());
        EXPECT_TRUE(engine::Scenes::IsLoading("menu"));
        *next.*flag = false;
        RunFrames();
    }
    // Both flags are off again, so the same call now goes on to the next level and its first
    // checkpoint.
    Play();
    SceneManager::LoadNextSceneAsync();
    EXPECT_EQ(SceneManager::lastLoadedSceneUID(), next->guid);
    EXPECT_EQ(*SceneManager::respawnCheckpointAsset, next->checkpoints.front());
}

TEST_F(Flow, ASecondStartUpKeepsWhatIsUnsaved) {
    SaveManager::Save();
    // Changed after the save and so only in memory; a start-up that loaded again would lose it.
    SaveManager::SetMusicVolume(0.25f);
    On<SplashScreenManager>("Start-up")->init();
    EXPECT_EQ(SaveManager::musicVolume(), 0.25f);
}

TEST_F(Flow, TheAutomaticQualityFollowsTheDeviceAndCustomChangesNoSwitch) {
    // At shader level 30 the step to HIGH lies just above 1800 megabytes, and the row with level
    // 25 ends at LOW.
    const std::tuple<int, int, QualityState> cases[] = {
        {30, 1800, QualityState::MEDIUM}, {30, 1801, QualityState::HIGH}, {25, 1000, QualityState::LOW}};
    for (const auto& [shaderLevel, memory, expected] : cases) {
        engine::Device::Current() = {.shaderLevel = shaderLevel, .memoryMegabytes = memory};
        QualitySettingsManager::Init();
        EXPECT_EQ(QualitySettingsManager::Quality(), expected);
    }
    // The 5 reads back as 3, and choosing CUSTOM must not put another value in its place.
    QualitySettingsManager::SetAntialiasing(5);
    QualitySettingsManager::SetQuality(QualityState::CUSTOM);
    EXPECT_EQ(QualitySettingsManager::antialiasing(), 3);
}

TEST_F(Flow, AnAchievementIsSentOnceAndOnlyUnderItsExactId) {
    engine::AchievementService::Install<SignedInAchievements>();
    const auto trigger = engine::Node::Create("trigger")->Add<AchievementTrigger>();
    // Ten switches are too few to send anything. Three more pass the mark and must still bring a
    // single report.
    for (int i = 0; i < 10; ++i) trigger->AddVinylSwitch();
    EXPECT_EQ(Tally::Take(), "");
    for (int i = 0; i < 3; ++i) trigger->AddVinylSwitch();
    EXPECT_EQ(Tally::Take(), "100");

    // An id that matches no known achievement is logged and unlocks nothing, so the count of 2
    // below is the vinyl one and the constant's.
    AchievementManager::ReportAchievement("com.tarnwellbrae.ruvek2.cloudriderexpert");
    EXPECT_TRUE(Logged("Missing Achievement! "));
    AchievementManager::ReportAchievement(AchievementsConstants::EXPERTCLOUDRIDER);
    EXPECT_EQ(AchievementManager::GetUnlockedAchievements().Count(), 2);
}

}  // namespace
}  // namespace Ruvek
