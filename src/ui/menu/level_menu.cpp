#include "ui/menu/level_menu.h"

#include "core/data/game_asset.h"
#include "core/data/resource_path.h"
#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/events/event_router.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/masks/circle_mask_ui.h"
#include "hero/input/player_input.h"
#include "ui/menu/level_button.h"
#include "ui/menu/level_screen.h"
#include "ui/navigation/select_ui_element.h"
#include "ui/pager/drum_indicator.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

constexpr float kOpeningDelay = 0.5f;
constexpr float kIrisSeconds = 0.25f;

}  // namespace

RUVEK_REGISTER(LevelMenu);

void LevelMenu::Describe(engine::Type<LevelMenu>& type) {
    type.Base<engine::Widget>()
        .Field("canvasControl", &LevelMenu::canvasControl)
        .Field("levelIconButtonPrefab", &LevelMenu::levelIconButtonPrefab)
        .Field("challengeScreenPrefab", &LevelMenu::challengeScreenPrefab)
        .Field("levelScreenPrefab", &LevelMenu::levelScreenPrefab)
        .Field("levelIconHolder", &LevelMenu::levelIconHolder)
        .Field("levelScreenHolder", &LevelMenu::levelScreenHolder)
        .Field("levelScreenScroll", &LevelMenu::levelScreenScroll)
        .Field("drumIndicator", &LevelMenu::drumIndicator)
        .Field("circleMask", &LevelMenu::circleMask)
        .Field("challengeIcon", &LevelMenu::challengeIcon)
        .Field("settingsButton", &LevelMenu::settingsButton)
        .Field("usersButton", &LevelMenu::usersButton)
        .Field("quitButton", &LevelMenu::quitButton)
        .Field("blockScreen", &LevelMenu::blockScreen)
        .Field("ruvekSleepingAnimator", &LevelMenu::ruvekSleepingAnimator);
}

int LevelMenu::totalScreens() {
    const int levels = GameAsset::Instance()->levels.Count();
    return levels == 0 ? 0 : FirstLevelPage() + levels;
}

engine::Ref<LevelButton> LevelMenu::GetSelectedLevelButton() const {
    return levelButtons[levelScreenScroll->CurrentPage()];
}

engine::Ref<LevelScreen> LevelMenu::GetSelectedLevelScreen() const {
    return levelScreens[levelScreenScroll->CurrentPage()];
}

void LevelMenu::OnWake() {
    blockScreen->SetActive(false);
    circleMask->SetEnabled(true);
    circleMask->progress = 0;
    CanvasSwitcher::instance()->processDestroySplashscreen();

    circleMaskTween.emplace(*this, kIrisSeconds);
    circleMaskTween->OnUpdate = [this](TinyTween& tween) {
        BlackCam::SetVisible(false);
        circleMask->progress = tween.normalizedProgress();
    };
    circleMaskTween->OnComplete = [this](TinyTween&) { circleMask->SetEnabled(false); };
    circleMaskTween->target = this;
    circleMaskTween->Stop();

    if (*showChallengeScreen && totalScreens() > 0) CreateChallengeScreen();
    for (const auto& level : GameAsset::Instance()->levels) {
        AddPage(LoadStoredPath<engine::Picture>(level->icon), levelScreenPrefab, level);
    }
    UpdateCanvas();
    StartRoutine(UpdateScroller());
}

void LevelMenu::CreateChallengeScreen() {
    AddPage(challengeIcon, challengeScreenPrefab, GameAsset::Instance()->levels.front());
    levelButtons.front()->setCrown(false);
}

void LevelMenu::AddPage(engine::Ref<engine::Picture> icon, const engine::Ref<LevelScreen>& prefab,
                        const engine::Ref<LevelAsset>& level) {
    const auto button = engine::Clone(levelIconButtonPrefab, {.parent = levelIconHolder->GetNode()});
    button->GetNode().SetLocalScale(engine::Vec3(1));
    button->levelImg->picture = std::move(icon);
    button->index = levelButtons.Count();
    button->GetNode().SetName(fmt::format("Icon {}", button->index));
    button->onClick.Listen(this, [this](int page) { levelScreenScroll->ScrollToPage(page); });
    levelButtons.push_back(button);

    const auto page = engine::Clone(prefab, {.parent = levelScreenHolder->GetNode()});
    page->levelMenu = this;
    page->canvasControl = canvasControl;
    page->mainScrollRect = levelScreenScroll;
    page->level = level;
    page->positionIndex = levelScreens.Count();
    page->GetNode().SetName(fmt::format("Page {}", page->positionIndex));
    levelScreens.push_back(page);
    page->Init(*this);
    page->SetEnabled(true);
}

void LevelMenu::UpdateCanvas() {
    if (levelScreens.empty()) return;
    const float width = Area().Width();
    const float travel = width * static_cast<float>(levelScreens.Count() - 1);
    levelScreenHolder->SetCornerOffsets({0, 0}, {travel, 0});
    for (const auto& page : levelScreens) {
        page->Area().SetCornerOffsets({0, 0}, {width, 0});
        page->Area().SetOffset({width * static_cast<float>(page->positionIndex) - travel / 2, 0});
    }
}

engine::Routine LevelMenu::UpdateScroller() {
    co_await engine::EndOfFrame();
    const int lastLevel = GameAsset::Instance()->getLevelIndex(SceneManager::lastLoadedSceneUID());
    levelScreenScroll->JumpToPage(FirstLevelPage() + std::max(lastLevel, 0));
    levelScreenScroll->SetEnabled(true);
    drumIndicator->SetEnabled(true);
}

void LevelMenu::OnStart() {
    UpdateNavigation();
    StartRoutine(Open());
}

void LevelMenu::UpdateNavigation() {
    for (int page = 0; page < levelButtons.Count(); ++page) {
        engine::NavigationLinks& links = levelButtons[page]->button->navigation;
        if (levelButtons.HasIndex(page - 1)) links.left = levelButtons[page - 1]->button;
        if (levelButtons.HasIndex(page + 1)) links.right = levelButtons[page + 1]->button;
        links.down = levelScreens[page]->play;
    }
}

engine::Routine LevelMenu::Open() {
    co_await engine::Seconds(kOpeningDelay);
    circleMaskTween->Play();
    if (!PlayerInput::focusable()) co_return;
    if (const auto first = engine::Scenes::FindByTag("UIStart")) {
        SelectUIElement::Select(first->Get<engine::PushButton>());
    }
}

void LevelMenu::Fade(bool open, TinyTween::TinyTweenDelegate onComplete) {
    circleMask->SetEnabled(true);
    circleMask->progress = open ? 0 : 1;
    circleMaskTween->OnComplete = std::move(onComplete);
    circleMaskTween->direction = open;
    circleMaskTween->Play();
}

void LevelMenu::OnFrame() {
    if (ruvekSleepingAnimator) {
        ruvekSleepingAnimator->SetFlag("visible", levelScreenScroll->CurrentPage() >= FirstLevelPage());
    }
    KeepFocus();
}

// The focus is lost whenever the page that held it is turned away.
void LevelMenu::KeepFocus() {
    const auto router = engine::EventRouter::Current();
    if (!router || levelScreens.empty() || (router->Selected() && router->Selected()->IsActive())) return;
    levelScreens[canvasControl->snapper->NearestPage()]->play->Select();
}

void LevelMenu::OnDestroy() {
    for (const auto& button : levelButtons) {
        if (button && button->index >= FirstLevelPage()) button->levelImg->picture = {};
    }
    circleMaskTween.reset();
}

}  // namespace Ruvek
