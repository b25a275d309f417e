/*
 * Runs both ends of a level: LevelLoaded starts one that has just loaded, and Load closes it. Load
 * records the result, saves, and hands over to FallAsleep, which puts the hero to sleep and leads
 * through a transition to the win screen. Pausing is blocked from Load until ShowWinScreen allows
 * it again.
 */
#include "core/flow/load_level_trigger.h"

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/utils/coroutiner.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"
#include "scripting/tutorials/tutorial_trigger.h"
#include "services/achievements/achievement_manager.h"
#include "services/analytics_manager.h"
#include "ui/screens/canvas_switcher.h"
#include "ui/screens/screen_control.h"

namespace Ruvek {
namespace {

constexpr float kSleepSeconds = 2;
constexpr float kIrisSeconds = 1;

engine::Routine StartLoadedLevel() {
    // LevelLoaded is called from within the root's OnWake, which switches the root's node off
    // right after its handler. Waiting for the end of the frame puts StartGame after that step.
    co_await engine::EndOfFrame();
    CanvasSwitcher::instance()->closeAll();
    CanvasSwitcher::instance()->showScreen("GAME", true);
    SceneManager::StartGame();
    SceneManager::OnAddSceneHandler = nullptr;
    ScreenControl::CanPauseGame = true;
}

void ShowWinScreen() {
    ScreenControl::CanPauseGame = true;
    CanvasSwitcher::instance()->showScreen("WINSCREEN", true);
}

}  // namespace

RUVEK_REGISTER(LoadLevelTrigger);

void LoadLevelTrigger::Describe(engine::Type<LoadLevelTrigger>& type) {
    type.Operation("Load", &LoadLevelTrigger::Load);
}

void LoadLevelTrigger::Load() {
    // `std::exchange` returns the old value: false on the first call, which goes on, and true on
    // later ones, which stop here.
    if (std::exchange(ended, true)) return;
    const LevelAsset& level = *SceneManager::loadedScene()->Level();
    SaveManager::SetLevelCompleted(level.guid);
    AnalyticsManager::CompletedLevel(level.Name());
    if (level.achievements && !level.achievements->completedLevel.empty())
        AchievementManager::ReportAchievement(level.achievements->completedLevel);
    if (SaveManager::CompletedFirstLevelPack())
        AchievementManager::ReportAchievement(AchievementsConstants::FIRSTFIVEFINISHED);
    SaveManager::Save();
    ScreenControl::CanPauseGame = false;
    StartRoutine(FallAsleep());
}

engine::Routine LoadLevelTrigger::FallAsleep() {
    const auto hero = SceneManager::GetPlayer();
    hero->EnablePlayerInput(false);
    TutorialTrigger::ShowControls(false);
    hero->rvkAnimationController->cinematic = true;
    hero->rvkAnimationController->sleep = true;
    co_await engine::Seconds(kSleepSeconds);
    // Begins 2 seconds after the hero is set to sleep and takes ShowWinScreen as its callback.
    CameraController::instance()->ShowTransition(true, kIrisSeconds, hero->GetNode(), ShowWinScreen,
                                                 TransitionType::DEFAULT);
}

void LoadLevelTrigger::LevelLoaded(SceneManager& root) {
    root.debugGame = false;
    engine::Log::Info("level loaded: {}", root.Label());
    Coroutiner::Add(StartLoadedLevel());
}

}  // namespace Ruvek
