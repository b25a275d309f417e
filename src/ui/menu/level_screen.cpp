#include "ui/menu/level_screen.h"

#include "core/data/level_asset.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "hero/camera/black_cam.h"
#include "ui/menu/level_button.h"
#include "ui/menu/level_menu.h"
#include "ui/menu/menu_bone_counter.h"
#include "ui/screens/canvas_control.h"

namespace Ruvek {
namespace {

/// By then the pager knows which page it is heading for.
constexpr float kLinkDelay = 0.25f;

}  // namespace

RUVEK_REGISTER(LevelScreen);

void LevelScreen::Describe(engine::Type<LevelScreen>& type) {
    type.Base<engine::Widget>().Field("play", &LevelScreen::play).Field("boneCounter", &LevelScreen::boneCounter);
}

void LevelScreen::OnEnable() {
    LinkSoon();
    mainScrollRect->onScrollTo.Listen(this, &LevelScreen::OnScrollTo);
}

void LevelScreen::OnDisable() {
    if (mainScrollRect) mainScrollRect->onScrollTo.Forget(this);
    StopRoutines();
}

// A neighbour that was only glimpsed has linked the shared buttons to itself.
void LevelScreen::OnScrollTo() {
    if (mainScrollRect->CurrentPage() == positionIndex) LinkSoon();
}

void LevelScreen::LinkSoon() {
    StopRoutine(linking);
    linking = StartRoutine(LinkAfterDelay());
}

engine::Routine LevelScreen::LinkAfterDelay() {
    co_await engine::Seconds(kLinkDelay);
    UpdatePlayButtonNavigation();
}

void LevelScreen::UpdatePlayButtonNavigation() {
    const auto icon = levelMenu->GetSelectedLevelButton()->button;
    play->navigation.up = icon;
    play->navigation.left = levelMenu->settingsButton;
    play->navigation.right = levelMenu->usersButton;

    engine::NavigationLinks& settings = levelMenu->settingsButton->navigation;
    engine::NavigationLinks& users = levelMenu->usersButton->navigation;
    settings.left = icon->navigation.left;
    users.right = icon->navigation.right;
    settings.right = users.left = play;
    settings.up = users.up = icon;
    settings.down = users.down = play->navigation.down;
}

void LevelScreen::CountBones() {
    if (!boneCounter || level->bones.empty()) return;
    boneCounter->setAmmounts(SaveManager::GetBonesInLevel(*level), level->bones.Count());
}

void LevelScreen::EnterLevel(const engine::Ref<CheckpointAsset>& checkpoint) {
    BlackCam::SetVisible(true);
    canvasControl->loadLevel(level, checkpoint);
}

}  // namespace Ruvek
