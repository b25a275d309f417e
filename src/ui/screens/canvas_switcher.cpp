/*
 * Keeps the open screens in a stack, topmost first, and turns ids into screens by cloning the
 * template that a table names for them. A request usually closes the stack at once, waits for the
 * end of the frame and then builds the new screen, which also sets the music, listeners and menu
 * background to suit. Popups join the same stack without entering the history, so cancelling a
 * prompt can bring back the screen that was current. A level load passes from LOADING through the
 * scene manager's handler to GAME, and unloading leads back to MAIN.
 */
#include "ui/screens/canvas_switcher.h"

#include <cmath>

#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "core/startup/splash_screen_manager.h"
#include "core/utils/coroutiner.h"
#include "engine/application.h"
#include "engine/audio/ear.h"
#include "engine/audio/sound_emitter.h"
#include "engine/audio/sound_mixer.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/math/scalar.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_router.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_controller.h"
#include "hero/input/player_input.h"
#include "hero/input/rvk_apple_tv_input.h"
#include "services/social/facebook_manager.h"
#include "ui/menu/menu_background_mixer.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/dialog_control.h"
#include "ui/screens/transition_control.h"
#include "ui/script_localization.h"

namespace Ruvek {

using engine::Ref;
namespace Log = engine::Log;

namespace {

// refreshActiveCanvases numbers the stack from its count down to 1, so this lifts a popup above it
// until the next renumbering.
constexpr int kPopupOrder = 32767;
constexpr float kMusicFadeSeconds = 3;
constexpr float kPlainDpi = 160;

/// Which template an id is made from, and on which page it opens.
struct ScreenRow {
    std::string_view id;
    // A pointer to the member, not a template itself, so the table can be constant while the
    // templates are read from the switcher when a screen is made.
    Ref<CanvasControl> CanvasSwitcher::*original;
    int page = 0;
};

// Four ids share the settings template and differ only in the page they open on. The two dialog
// ids have no row, since popups are made from their own templates in showDialog.
constexpr ScreenRow kScreens[] = {
    {CanvasSwitcher::MAIN, &CanvasSwitcher::main},
    {CanvasSwitcher::SETTINGS, &CanvasSwitcher::settings, 1},
    {CanvasSwitcher::SKINS, &CanvasSwitcher::settings, 2},
    {CanvasSwitcher::SLOTS, &CanvasSwitcher::settings, 3},
    {CanvasSwitcher::STATS, &CanvasSwitcher::settings, 4},
    {CanvasSwitcher::LOADING, &CanvasSwitcher::loading},
    {CanvasSwitcher::GAME, &CanvasSwitcher::game},
    {CanvasSwitcher::PAUSE, &CanvasSwitcher::pause},
    {CanvasSwitcher::HINT, &CanvasSwitcher::hint},
    {CanvasSwitcher::WINSCREEN, &CanvasSwitcher::winScreen},
    {CanvasSwitcher::ENDSCREEN, &CanvasSwitcher::endScreen},
    {CanvasSwitcher::DEATHSCREEN, &CanvasSwitcher::deathScreen},
    {CanvasSwitcher::MAPCONTROLS, &CanvasSwitcher::mapControls},
};

const ScreenRow* FindRow(std::string_view id) {
    const auto* row = std::ranges::find(kScreens, id, &ScreenRow::id);
    return row == std::end(kScreens) ? nullptr : row;
}

// Page of the main screen for the level loaded last; without one, or with a negative index, it is
// page 0.
int PageOfLastLevel() {
    const std::string& guid = SceneManager::lastLoadedSceneUID();
    if (guid.empty()) return 0;
    const int index = GameAsset::Instance()->getLevelIndex(guid);
    Log::Info("[SCROLLING TO]:{}", index);
    return std::max(index, 0);
}

}  // namespace

RUVEK_REGISTER(CanvasSwitcher);

void CanvasSwitcher::Describe(engine::Type<CanvasSwitcher>& type) {
    type.Field("eventSystem", &CanvasSwitcher::eventSystem)
        .Field("audioListener", &CanvasSwitcher::audioListener)
        .Field("musicAudioSource", &CanvasSwitcher::musicAudioSource)
        .Field("menuMusicClip", &CanvasSwitcher::menuMusicClip)
        .Field("audioMixer", &CanvasSwitcher::audioMixer)
        .Field("mainMenuBackground", &CanvasSwitcher::mainMenuBackground)
        .Field("facebookManager", &CanvasSwitcher::facebookManager)
        .Field("main", &CanvasSwitcher::main)
        .Field("settings", &CanvasSwitcher::settings)
        .Field("mapControls", &CanvasSwitcher::mapControls)
        .Field("loading", &CanvasSwitcher::loading)
        .Field("game", &CanvasSwitcher::game)
        .Field("pause", &CanvasSwitcher::pause)
        .Field("hint", &CanvasSwitcher::hint)
        .Field("winScreen", &CanvasSwitcher::winScreen)
        .Field("endScreen", &CanvasSwitcher::endScreen)
        .Field("deathScreen", &CanvasSwitcher::deathScreen)
        .Field("confirmation", &CanvasSwitcher::confirmation)
        .Field("facebookDialog", &CanvasSwitcher::facebookDialog)
        .Field("transition", &CanvasSwitcher::transition)
        .Operation("unloadLevel", &CanvasSwitcher::unloadLevel)
        .Operation("showMainMenu", &CanvasSwitcher::showMainMenu);
}

// Clone has to wake the new switcher before it returns, because OnWake is what fills _instance.
Ref<CanvasSwitcher> CanvasSwitcher::instance() {
    if (!*_instance) engine::Clone(engine::Resources::Load<engine::Node>("CanvasSwitcher"));
    return *_instance;
}

void CanvasSwitcher::OnWake() {
    Log::Info("Canvas Switcher Awake begining");
    if (*_instance) return engine::DestroyNow(GetNode());
    _instance = this;
    GetNode().KeepAcrossScenes();
    // Silent from the start, so that the first fade brings the music in from nothing.
    audioMixer->SetDecibels("musicVolume", GetDecibells(0));
    musicTween.emplace(*this, kMusicFadeSeconds);
    musicTween->OnUpdate = [this](TinyTween& tween) { OnMusicTweenUpdate(tween); };
    musicTween->target = this;
    // The fade has to go on while a pause holds the time scale at 0.
    musicTween->unscaledTime = true;
    Log::Info("Canvas Switcher Awake end");
}

void CanvasSwitcher::OnFrame() {
    if (!backAction.Button().pressed) return;
    // Between closeAll and the next screen the stack is empty, and Back then does nothing here.
    if (const auto top = getCurrentScreen()) top->escapePressed();
}

Ref<ScreenControl> CanvasSwitcher::getActiveScreen(std::string_view screenName) {
    if (!existing()) return {};
    for (const auto& screen : existing()->activeCanvases) {
        if (screen && screen->screenID == screenName) return screen;
    }
    return {};
}

Ref<ScreenControl> CanvasSwitcher::getCurrentScreen() {
    return existing() && !existing()->activeCanvases.empty() ? existing()->activeCanvases.front() : nullptr;
}

bool CanvasSwitcher::isGame() {
    const auto isOverlay = [](const Ref<ScreenControl>& screen) { return screen && screen->screenID == GAME; };
    // all_of is true for an empty stack, so the check for a current screen comes first.
    return getCurrentScreen() && std::ranges::all_of(existing()->activeCanvases, isOverlay);
}

void CanvasSwitcher::ResetHistory() {
    currentScreen->clear();
    lastScreen->clear();
}

void CanvasSwitcher::showScreen(const std::string& screen, bool writeHistory) {
    StartRoutine(showScreenDelayed(screen, writeHistory));
}

// Takes the id by value, as the routine outlives the call and the caller's string may have changed
// by the end of the frame.
engine::Routine CanvasSwitcher::showScreenDelayed(std::string screen, bool writeHistory) {
    closeAll();
    co_await engine::EndOfFrame();
    showScreenEx(screen, writeHistory);
}

void CanvasSwitcher::showScreenNow(const std::string& screen, bool writeHistory) {
    closeAll();
    showScreenEx(screen, writeHistory);
}

void CanvasSwitcher::showLastScreen(bool writeHistory) {
    if (!lastScreen->empty()) showScreen(*lastScreen, writeHistory);
}

void CanvasSwitcher::showCurrentScreen(bool writeHistory) {
    if (!currentScreen->empty()) showScreen(*currentScreen, writeHistory);
}

// A screen that is already open moves to the top, otherwise its template is cloned; an id with
// neither ends without touching stack or history.
void CanvasSwitcher::showScreenEx(const std::string& screen, bool writeHistory) {
    const ScreenRow* row = FindRow(screen);
    int page = row ? row->page : 0;
    if (screen == MAIN) {
        engine::Clock::SetScale(1);
        page = PageOfLastLevel();
    }
    SetSurroundings(screen);

    Ref<CanvasControl> control = getActiveScreen(screen).As<CanvasControl>();
    if (control) {
        activeCanvases.Remove(control);
    } else if (row && this->*row->original) {
        control = spawnCanvas(this->*row->original);
    } else {
        return;
    }

    // The loading screen keeps the order it already has and leaves the others as they are, while
    // the rest are numbered by refreshActiveCanvases.
    const bool keepsOwnOrder = screen == LOADING;
    if (!keepsOwnOrder) control->canvas->sortingOrder = 0;
    control->show(*this, page);
    activeCanvases.insert(activeCanvases.begin(), control);
    if (!keepsOwnOrder) refreshActiveCanvases();
    // Going from MAIN to SETTINGS leaves SETTINGS as the current screen and MAIN as the last.
    // Without writeHistory both stay as they were.
    if (writeHistory) lastScreen = std::exchange(*currentScreen, screen);
}

void CanvasSwitcher::SetSurroundings(std::string_view screen) {
    // PAUSE, LOADING and the result screens count as menu too; GAME alone does not.
    const bool inMenu = screen != GAME;
    if (inMenu) InitMenu();
    CanvasControl::ShowMenuBackground(inMenu);
    // Or the picture of the menu's last page would show behind the pause screen of every later level.
    if (!inMenu) mainMenuBackground->setScroller({});
    if (screen == PAUSE || screen == MAIN) SwitchToMenuMusic();
    // Loading leaves the fade alone; LevelLoadedCoroutine turns it towards the game once the level
    // is there.
    if (screen != LOADING) DelayedStartMusic(inMenu);
    // The two listeners are switched in opposite ways, so that sound is heard from one place at a
    // time.
    audioListener->SetEnabled(inMenu);
    if (const auto rig = CameraController::instance(); rig && rig->audioListener) {
        rig->audioListener->SetEnabled(!inMenu);
    }
}

Ref<CanvasControl> CanvasSwitcher::spawnCanvas(const Ref<CanvasControl>& original) {
    const auto control = engine::Clone(original);
    (*OnScreenCreation)(control);
    control->unhide();
    if (control->screenID == MAIN) mainMenuBackground->setScroller(control->snapper);
    return control;
}

// Walks from the top down. With three screens the orders are 3, 2 and 1, and if the second one
// overlays, the third is hidden. Removing a cover and calling this again brings the screens
// beneath it back.
void CanvasSwitcher::refreshActiveCanvases() {
    bool covered = false;
    for (int i = 0; i < activeCanvases.Count(); ++i) {
        const auto screen = activeCanvases[i];
        if (!screen) continue;
        screen->canvas->sortingOrder = activeCanvases.Count() - i;
        covered ? screen->hide() : screen->unhide();
        covered = covered || screen->isOverlaying();
    }
}

void CanvasSwitcher::closeAll() {
    // The list is emptied first, so handlers that ask for the open screens find none and cannot
    // disturb the loop by changing the list.
    for (const auto& screen : std::exchange(activeCanvases, {})) {
        if (!screen) continue;
        (*OnScreenDestruction)(screen);
        engine::Destroy(screen->GetNode());
    }
}

// Takes its own reference, since the caller may pass an element of activeCanvases, which Remove
// takes out of the list. Refreshing after the removal uncovers what lay beneath the screen.
void CanvasSwitcher::closeScreen(Ref<ScreenControl> controlToClose) {
    if (!controlToClose) return;
    activeCanvases.Remove(controlToClose);
    refreshActiveCanvases();
    controlToClose->hide();
    (*OnScreenDestruction)(controlToClose);
    if (controlToClose->screenID == MAIN) mainMenuBackground->setScroller({});
    engine::Destroy(controlToClose->GetNode());
}

void CanvasSwitcher::showTransition() {
    engine::Clone(transition);
}

Ref<DialogControl> CanvasSwitcher::showDialog(const Ref<DialogControl>& dialog, DIALOG_TYPE type,
                                              const std::string& caption, OnActionDelegate onOk,
                                              OnActionDelegate onCancel) {
    const auto popup = engine::Clone(dialog);
    (*OnScreenCreation)(popup);
    popup->show(*this, type, caption, std::move(onOk), std::move(onCancel));
    activeCanvases.insert(activeCanvases.begin(), popup);
    refreshActiveCanvases();
    // Set after the refresh, which would otherwise replace it with the popup's place in the stack.
    popup->canvas->sortingOrder = kPopupOrder;
    return popup;
}

Ref<DialogControl> CanvasSwitcher::showConfirmDialog(DIALOG_TYPE type, const std::string& caption,
                                                     OnActionDelegate onOk, OnActionDelegate onCancel) {
    return showDialog(confirmation, type, caption, std::move(onOk), std::move(onCancel));
}

// Cancelling closes the whole stack, popup included, and builds the current screen anew. The
// history is not written, or the last screen would be replaced by a second entry of the current
// one.
void CanvasSwitcher::ShowPrompt(const Ref<DialogControl>& dialog, const std::string& caption, OnActionDelegate onOk) {
    showDialog(dialog, DIALOG_TYPE::OK_CANCEL, caption, std::move(onOk), [](DialogControl& popup) {
        Log::Info("[dialog canceled]");
        popup.switcher->showCurrentScreen(false);
    });
}

void CanvasSwitcher::showQuitPrompt() {
    Log::Info("Quit button pressed");
    ShowPrompt(confirmation, ScriptLocalization::UI_QUIT::ARE_YOU_SURE(), [](DialogControl&) {
        Log::Info("[application closing]");
        engine::Application::Current().RequestQuit();
    });
}

void CanvasSwitcher::showMainMenuPrompt() {
    using Texts = ScriptLocalization::UI_MENU;
    Log::Info("MainMenu button pressed");
    const auto caption = SceneManager::isChallenge() ? Texts::ARE_YOU_SURE_CHALLENGE() : Texts::ARE_YOU_SURE();
    ShowPrompt(confirmation, caption, [](DialogControl& popup) {
        Log::Info("[quitting to main menu]");
        BlackCam::SetVisible(true);
        // With no current screen, the popup brings nothing back as it closes.
        ResetHistory();
        popup.switcher->showMainMenu();
    });
}

void CanvasSwitcher::showFacebookPrompt() {
    Log::Info("MainMenu button pressed");
    ShowPrompt(facebookDialog, ScriptLocalization::UI_FACEBOOK::INFO(),
               [](DialogControl&) { Log::Info("[connecting to facebook to main menu]"); });
}

void CanvasSwitcher::loadLevel(Ref<LevelAsset> level, Ref<CheckpointAsset> checkpoint) {
    showScreen(LOADING, true);
    StartRoutine(LoadLevelInternal(level, checkpoint));
}

engine::Routine CanvasSwitcher::LoadLevelInternal(Ref<LevelAsset> level, Ref<CheckpointAsset> checkpoint) {
    co_await engine::EndOfFrame();
    // Set before the load begins, so that it is there when the scene is added.
    // LevelLoadedCoroutine clears it after a success, the lines below after a failure.
    SceneManager::OnAddSceneHandler = &levelLoaded;
    const engine::Request load = SceneManager::LoadSceneAsync(level, checkpoint);
    co_await load;
    if (load && SceneManager::loadedScene()) co_return;

    Log::Error("The level '{}' could not be loaded", level ? level->Name() : "");
    SceneManager::OnAddSceneHandler = nullptr;
    showScreen(MAIN, true);
}

void CanvasSwitcher::levelLoaded(SceneManager& lvl) {
    lvl.debugGame = false;
    UseGameAntialiasing();
    Coroutiner::Add(LevelLoadedCoroutine());
}

engine::Routine CanvasSwitcher::LevelLoadedCoroutine() {
    co_await engine::EndOfFrame();
    instance()->DelayedStartMusic(false);
    instance()->showScreen(GAME, true);
    // Play starts at once, while the GAME screen follows at an end of frame, as showScreen delays
    // it.
    SceneManager::StartGame();
    SceneManager::OnAddSceneHandler = nullptr;
}

void CanvasSwitcher::UseGameAntialiasing() {
    using Quality = QualitySettingsManager;
    Quality::UpdateAntialiasing(Quality::postprocess() ? 0 : Quality::antialiasing());
}

void CanvasSwitcher::showMainMenu() {
    if (SceneManager::isChallenge()) SceneManager::ResetLastLoadedScene();
    unloadLevel();
}

void CanvasSwitcher::unloadLevel() {
    Coroutiner::Add(unloadLevelDelayed());
}

// Takes the screens away first, unloads the scene at the end of that frame and asks for MAIN only
// after another wait.
engine::Routine CanvasSwitcher::unloadLevelDelayed() {
    instance()->closeAll();
    co_await engine::EndOfFrame();
    SceneManager::UnloadScene();
    co_await engine::EndOfFrame();
    instance()->showScreen(MAIN, true);
}

// Full volume 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20; more than 1 counts as 1. Zero has no
// logarithm, so it and negative values map to kSilence.
float CanvasSwitcher::GetDecibells(float linear) {
    return linear <= 0 ? engine::SoundMixer::kSilence : 20 * std::log10(engine::Clamp01(linear));
}

void CanvasSwitcher::UpdateAudioMixer() {
    audioMixer->SetDecibels("musicVolume", GetDecibells(SaveManager::musicVolume()));
    audioMixer->SetDecibels("inGameMusicVolume", GetDecibells(SaveManager::musicVolume()));
    audioMixer->SetDecibels("uiVolume", GetDecibells(SaveManager::soundVolume()));
}

// UpdateAudioMixer writes musicVolume unfaded, so the faded value has to follow it. At a progress
// of 0.25 the menu's music has a quarter of its set volume and the game's sounds three quarters.
void CanvasSwitcher::OnMusicTweenUpdate(const TinyTween& tween) {
    const float menuShare = engine::Clamp01(tween.normalizedProgress());
    UpdateAudioMixer();
    audioMixer->SetDecibels("musicVolume", GetDecibells(SaveManager::musicVolume() * menuShare));
    audioMixer->SetDecibels("soundVolume", GetDecibells(SaveManager::soundVolume() * (1 - menuShare)));
}

void CanvasSwitcher::DelayedStartMusic(bool value) {
    musicTween->direction = value;
    musicTween->Play();
}

// Calling it again while the menu music plays changes nothing, so opening MAIN or PAUSE once more
// does not restart it.
void CanvasSwitcher::SwitchToMenuMusic() {
    if (musicAudioSource->Clip() != menuMusicClip) musicAudioSource->SetClip(menuMusicClip);
    if (!musicAudioSource->IsPlaying()) musicAudioSource->Play();
}

void CanvasSwitcher::processDestroySplashscreen() {
    const auto splash = engine::Scenes::Find<SplashScreenManager>();
    if (!splash) return;
    splash->GetNode().SetActive(false);
    engine::Destroy(splash->GetNode());
}

void CanvasSwitcher::InitEventSystem() {
    const int threshold = engine::EventRouter::Current()->dragThreshold;
    // A threshold of 10 becomes 20 at 320 dpi; at 80 dpi it would be 5, but the maximum below
    // keeps it at 10.
    const float scaled = static_cast<float>(threshold) * engine::Window::Dpi() / kPlainDpi;
    eventSystem->dragThreshold = std::max(threshold, engine::RoundToInt(scaled));
}

// SetSurroundings calls this for every screen but GAME, so both modes are off again whenever a
// menu follows play.
void CanvasSwitcher::InitMenu() {
    RVKAppleTVInput::SetAppleTVRemoteTouchesEnabled(false);
    RVKAppleTVInput::SetAppleTVReportAbsoluteDpadValues(false);
}

}  // namespace Ruvek
