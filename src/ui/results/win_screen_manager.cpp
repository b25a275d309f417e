/*
 * Drives the screen shown after a level: it puts up the level's picture, links the buttons for
 * focus movement and leads on from there. Going on fires the close animation, waits a fixed time
 * and then either opens the end screen or starts loading the next level. The main menu goes
 * through a prompt first, and sharing is left to ShareScreen.
 */
#include "ui/results/win_screen_manager.h"

#include "core/data/game_asset.h"
#include "core/flow/load_level_trigger.h"
#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/camera/black_cam.h"
#include "hero/input/player_cursor.h"
#include "services/achievements/achievement_manager.h"
#include "services/screenshot.h"
#include "ui/results/share_screen.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

constexpr float kCloseSeconds = 2;

engine::Ref<LevelAsset> LoadedLevel() {
    return SceneManager::loadedScene() ? SceneManager::loadedScene()->Level() : nullptr;
}

// The last match in list order wins, so with levels A (ready), B (preview) and C (not ready) this
// gives A. Null if none qualifies.
engine::Ref<LevelAsset> LastPlayableLevel() {
    engine::Ref<LevelAsset> last;
    for (const auto& level : GameAsset::Instance()->levels) {
        if (level && !level->preview && level->isReady()) last = level;
    }
    return last;
}

void LinkSideBySide(engine::Focusable& left, engine::Focusable& right) {
    left.navigation.right = right;
    right.navigation.left = left;
}

}  // namespace

RUVEK_REGISTER(WinScreenManager);

void WinScreenManager::Describe(engine::Type<WinScreenManager>& type) {
    type.Field("animator", &WinScreenManager::animator)
        .Field("winScreenPhoto", &WinScreenManager::winScreenPhoto)
        .Field("nextLevelButton", &WinScreenManager::nextLevelButton)
        .Field("shareButton", &WinScreenManager::shareButton)
        .Field("mainMenuButton", &WinScreenManager::mainMenuButton)
        .Operation("ClickNextLevel", &WinScreenManager::ClickNextLevel)
        .Operation("ClickShare", &WinScreenManager::ClickShare)
        .Operation("ClickMainMenu", &WinScreenManager::ClickMainMenu);
}

void WinScreenManager::OnWake() {
    PlayerCursor::active = false;
    if (const auto level = LoadedLevel()) winScreenPhoto->picture = level->winScreen;
}

void WinScreenManager::OnStart() {
    BlackCam::SetVisible(false);
    LinkButtons();
    // Compares with the very last entry, preview or not, unlike LastPlayableLevel. In a challenge
    // the list must not be empty, because of back().
    if (SceneManager::isChallenge() && LoadedLevel() == GameAsset::Instance()->levels.back()) {
        AchievementManager::ReportAchievement(AchievementsConstants::CHALLENGE);
    }
}

void WinScreenManager::LinkButtons() {
    // An inactive share button is left out of the chain, or focus could be sent to it.
    if (!shareButton->GetNode().IsActive()) return LinkSideBySide(*mainMenuButton, *nextLevelButton);
    LinkSideBySide(*mainMenuButton, *shareButton);
    LinkSideBySide(*shareButton, *nextLevelButton);
}

void WinScreenManager::ClickNextLevel() {
    animator->Fire("close");
    // With the buttons gone, a second click cannot start the routine again during the wait.
    for (const auto& button : {nextLevelButton, shareButton, mainMenuButton}) button->GetNode().SetActive(false);
    StartRoutine(ClickNextLevelCoroutine());
}

engine::Routine WinScreenManager::ClickNextLevelCoroutine() {
    co_await engine::Seconds(kCloseSeconds);
    BlackCam::SetVisible(true);
    engine::Clock::SetScale(1);
    if (LoadedLevel() == LastPlayableLevel()) {
        CanvasSwitcher::instance()->showScreen(CanvasSwitcher::ENDSCREEN, true);
        co_return;
    }
    CanvasSwitcher::instance()->showScreen(CanvasSwitcher::LOADING, true);
    // Has to be in place before the load starts, since it takes over once the scene is added.
    SceneManager::OnAddSceneHandler = &LoadLevelTrigger::LevelLoaded;
    SceneManager::LoadNextSceneAsync();
}

void WinScreenManager::ClickShare() {
    StartRoutine(ShareScreen(Screenshot::ShareText(), {nextLevelButton, shareButton, mainMenuButton}));
}

void WinScreenManager::ClickMainMenu() {
    // Cancelling the prompt builds the current screen anew; if that is this one, OnStart takes the
    // black away again.
    BlackCam::SetVisible(true);
    CanvasSwitcher::instance()->showMainMenuPrompt();
}

}  // namespace Ruvek
