#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/ui/canvas/widget.h"

namespace engine {
class Animator;
class Pager;
class Picture;
class PushButton;
}  // namespace engine

namespace Ruvek {

class CanvasControl;
class CircleMaskUI;
class DrumIndicator;
class LevelAsset;
class LevelButton;
class LevelScreen;

/// The level selection of the main screen. As it wakes it builds a page and an icon for the challenge and for each
/// level, then turns to the level played last and opens its iris.
class LevelMenu : public engine::Widget {
public:
    static void Describe(engine::Type<LevelMenu>& type);

    /// Whether the challenge's page comes before the levels'.
    inline static engine::Static<bool> showChallengeScreen{true};

    static int FirstLevelPage() { return *showChallengeScreen ? 1 : 0; }
    /// 0 for a game without levels.
    static int totalScreens();

    engine::Ref<LevelButton> GetSelectedLevelButton() const;
    engine::Ref<LevelScreen> GetSelectedLevelScreen() const;

    /// Closes the iris, and leaves it closed.
    void FadeOut(TinyTween::TinyTweenDelegate onComplete) { Fade(false, std::move(onComplete)); }
    void FadeIn(TinyTween::TinyTweenDelegate onComplete) { Fade(true, std::move(onComplete)); }

    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnResized() override { UpdateCanvas(); }
    void OnDestroy() override;

    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<LevelButton> levelIconButtonPrefab;
    engine::Ref<LevelScreen> challengeScreenPrefab;
    engine::Ref<LevelScreen> levelScreenPrefab;
    engine::Ref<engine::AnchoredRect> levelIconHolder;
    engine::Ref<engine::AnchoredRect> levelScreenHolder;
    /// Author these two disabled: the menu enables them once it has turned to its first page.
    engine::Ref<engine::Pager> levelScreenScroll;
    engine::Ref<DrumIndicator> drumIndicator;
    engine::Ref<CircleMaskUI> circleMask;
    engine::Ref<engine::Picture> challengeIcon;
    /// To the left and the right of each page's play button.
    engine::Ref<engine::PushButton> settingsButton;
    engine::Ref<engine::PushButton> usersButton;
    engine::Ref<engine::PushButton> quitButton;
    /// Hidden as the menu wakes.
    engine::Ref<engine::Node> blockScreen;
    /// Optional. Its "visible" is false on the challenge's page.
    engine::Ref<engine::Animator> ruvekSleepingAnimator;

    /// One of each for every page.
    engine::List<engine::Ref<LevelButton>> levelButtons;
    engine::List<engine::Ref<LevelScreen>> levelScreens;

private:
    void CreateChallengeScreen();
    void AddPage(engine::Ref<engine::Picture> icon, const engine::Ref<LevelScreen>& prefab,
                 const engine::Ref<LevelAsset>& level);
    /// Stands the pages side by side, each as wide as the menu.
    void UpdateCanvas();
    engine::Routine UpdateScroller();
    void UpdateNavigation();
    engine::Routine Open();
    void Fade(bool open, TinyTween::TinyTweenDelegate onComplete);
    void KeepFocus();

    std::optional<TinyTween> circleMaskTween;
};

}  // namespace Ruvek
