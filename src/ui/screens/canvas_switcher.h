#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/tween/tiny_tween.h"
#include "engine/input/actions.h"
#include "hero/input/player_input.h"
#include "ui/screens/screen_control.h"

namespace engine {
class Ear;
class EventRouter;
class SoundClip;
class SoundEmitter;
class SoundMixer;
}  // namespace engine

namespace Ruvek {

class CanvasControl;
class FacebookManager;
class MenuBackgroundMixer;
class SceneManager;
class TransitionControl;

/// The lasting owner of all screens and popups. It makes them by id, keeps the open ones in a stack, fades between
/// the menu's music and the game's sounds, and leads from the menus into a level and back.
class CanvasSwitcher : public engine::Component {
public:
    using CanvasSwitcherDelegate = engine::Event<engine::Ref<ScreenControl>>;
    using OnActionDelegate = ScreenControl::OnActionDelegate;

    static constexpr const char* MAIN = "MAIN";
    static constexpr const char* SETTINGS = "SETTINGS";
    static constexpr const char* SLOTS = "SLOTS";
    static constexpr const char* SKINS = "SKINS";
    static constexpr const char* STATS = "STATS";
    static constexpr const char* LOADING = "LOADING";
    static constexpr const char* GAME = "GAME";
    static constexpr const char* PAUSE = "PAUSE";
    static constexpr const char* CONFIRM_DIALOG = "CONFIRM_DIALOG";
    static constexpr const char* FACEBOOK_DIALOG = "FACEBOOK_DIALOG";
    static constexpr const char* HINT = "HINT";
    static constexpr const char* WINSCREEN = "WINSCREEN";
    static constexpr const char* ENDSCREEN = "ENDSCREEN";
    static constexpr const char* DEATHSCREEN = "DEATHSCREEN";
    static constexpr const char* MAPCONTROLS = "MAPCONTROLS";

    static void Describe(engine::Type<CanvasSwitcher>& type);

    inline static engine::Static<bool> showHiddenLevels;
    /// These two only when a screen really appears or disappears.
    inline static engine::Static<CanvasSwitcherDelegate> OnScreenEnabled;
    inline static engine::Static<CanvasSwitcherDelegate> OnScreenDisabled;
    inline static engine::Static<CanvasSwitcherDelegate> OnScreenCreation;
    inline static engine::Static<CanvasSwitcherDelegate> OnScreenDestruction;
    /// The history, one step deep; empty for none.
    inline static engine::Static<std::string> lastScreen;
    inline static engine::Static<std::string> currentScreen;

    /// Made from the resource "CanvasSwitcher" on first use.
    static engine::Ref<CanvasSwitcher> instance();
    /// The switcher if there is one. Neither this nor the queries below make it.
    static engine::Ref<CanvasSwitcher> existing() { return *_instance; }
    static engine::Ref<ScreenControl> getActiveScreen(std::string_view screenName);
    /// The top one.
    static engine::Ref<ScreenControl> getCurrentScreen();
    static bool isScreenActive(std::string_view screenName) { return static_cast<bool>(getActiveScreen(screenName)); }
    /// Whether the level is being played, with nothing but its overlay open.
    static bool isGame();
    static void ResetHistory();

    // Screens.

    /// Closes every screen now, and shows this one at the end of the frame.
    void showScreen(const std::string& screen, bool writeHistory);
    void showScreenNow(const std::string& screen, bool writeHistory);
    /// Shows it now, on top of what is open.
    void showScreenEx(const std::string& screen, bool writeHistory);
    void showLastScreen(bool writeHistory);
    void showCurrentScreen(bool writeHistory);
    void closeAll();
    void closeScreen(engine::Ref<ScreenControl> controlToClose);
    void showTransition();

    // Popups. The callbacks may be empty.

    engine::Ref<DialogControl> showDialog(const engine::Ref<DialogControl>& dialog, DIALOG_TYPE type,
                                          const std::string& caption, OnActionDelegate onOk, OnActionDelegate onCancel);
    engine::Ref<DialogControl> showConfirmDialog(DIALOG_TYPE type, const std::string& caption, OnActionDelegate onOk,
                                                 OnActionDelegate onCancel);
    void showQuitPrompt();
    void showMainMenuPrompt();
    void showFacebookPrompt();

    // Into a level and out of it.

    /// Through "LOADING" to "GAME". Without a checkpoint the level starts at its beginning.
    void loadLevel(engine::Ref<LevelAsset> level, engine::Ref<CheckpointAsset> checkpoint);
    void unloadLevel();
    /// The same, but a challenge also forgets how far it got.
    void showMainMenu();
    /// Post-processing and multisampling do not go together, so play has only one of them.
    static void UseGameAntialiasing();

    // Sound.

    /// Call it when a volume setting has changed.
    void UpdateAudioMixer();
    static float GetDecibells(float linear);

    void processDestroySplashscreen();
    /// Widens the drag threshold on dense screens.
    void InitEventSystem();
    void InitMenu();

    void OnWake() override;
    void OnFrame() override;

    engine::Ref<engine::EventRouter> eventSystem;
    /// Hears while a menu shows.
    engine::Ref<engine::Ear> audioListener;
    engine::Ref<engine::SoundEmitter> musicAudioSource;
    engine::Ref<engine::SoundClip> menuMusicClip;
    engine::Ref<engine::SoundMixer> audioMixer;
    engine::Ref<MenuBackgroundMixer> mainMenuBackground;
    engine::Ref<FacebookManager> facebookManager;

    // Templates.
    engine::Ref<CanvasControl> main;
    engine::Ref<CanvasControl> settings;
    engine::Ref<CanvasControl> mapControls;
    engine::Ref<CanvasControl> loading;
    engine::Ref<CanvasControl> game;
    engine::Ref<CanvasControl> pause;
    engine::Ref<CanvasControl> hint;
    engine::Ref<CanvasControl> winScreen;
    engine::Ref<CanvasControl> endScreen;
    engine::Ref<CanvasControl> deathScreen;
    engine::Ref<DialogControl> confirmation;
    engine::Ref<DialogControl> facebookDialog;
    engine::Ref<TransitionControl> transition;

    /// The open screens, the top one first.
    engine::List<engine::Ref<ScreenControl>> activeCanvases;

private:
    inline static engine::Static<engine::Ref<CanvasSwitcher>> _instance;

    static void levelLoaded(SceneManager& lvl);
    static engine::Routine LevelLoadedCoroutine();
    static engine::Routine unloadLevelDelayed();

    engine::Routine showScreenDelayed(std::string screen, bool writeHistory);
    engine::Routine LoadLevelInternal(engine::Ref<LevelAsset> level, engine::Ref<CheckpointAsset> checkpoint);
    engine::Ref<CanvasControl> spawnCanvas(const engine::Ref<CanvasControl>& original);
    void refreshActiveCanvases();
    void ShowPrompt(const engine::Ref<DialogControl>& dialog, const std::string& caption, OnActionDelegate onOk);
    void SetSurroundings(std::string_view screen);
    void SwitchToMenuMusic();
    /// Turns the cross-fade towards the menu's music (true) or the game's sounds.
    void DelayedStartMusic(bool value);
    void OnMusicTweenUpdate(const TinyTween& tween);

    std::optional<TinyTween> musicTween;
    engine::Actions::Named backAction{std::string(PlayerInput::Back)};
};

}  // namespace Ruvek
