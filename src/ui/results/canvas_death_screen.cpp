/*
 * Shows the picture of a death in a challenge and offers to continue, restart or go home. Enabling
 * decides first whether Continue is on offer, then links the buttons to suit and shows the
 * picture. Continuing shares the picture and puts the player back at the checkpoint; restarting
 * drops the picture, closes the screens and begins the challenge again.
 */
#include "ui/results/canvas_death_screen.h"

#include "core/flow/scene_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/platform/services/web_service.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/texture_box.h"
#include "hero/death/kill_character.h"
#include "services/screenshot.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/canvas_switcher.h"
#include "ui/script_localization.h"

namespace Ruvek {
namespace {

/// From the picture's left edge to the square that is shown, in sides of that square.
constexpr float kThumbnailInset = 0.25f;

}  // namespace

RUVEK_REGISTER(CanvasDeathScreen);

void CanvasDeathScreen::Describe(engine::Type<CanvasDeathScreen>& type) {
    type.Field("canvasControl", &CanvasDeathScreen::canvasControl)
        .Field("continueButton", &CanvasDeathScreen::continueButton)
        .Field("restartButton", &CanvasDeathScreen::restartButton)
        .Field("homeButton", &CanvasDeathScreen::homeButton)
        .Field("thumbnail", &CanvasDeathScreen::thumbnail)
        .Operation("ContinueGame", &CanvasDeathScreen::ContinueGame)
        .Operation("OnShareCompleted", &CanvasDeathScreen::OnShareCompleted)
        .Operation("RestartGame", &CanvasDeathScreen::RestartGame);
}

void CanvasDeathScreen::OnEnable() {
    // Needs a picture to share and a run that has not been continued yet, as ContinueGame sets
    // that flag.
    const bool offersContinue = *Screenshot::texture && !*SceneManager::continuedChallengeMode;
    continueButton->GetNode().SetActive(offersContinue);
    LinkButtons(offersContinue);
    ShowThumbnail();
}

void CanvasDeathScreen::LinkButtons(bool offersContinue) {
    // With the offer, home leads to continue and continue down to restart. Without it, home and
    // restart link straight to each other, so the focus never steers to the hidden button.
    homeButton->navigation.right = homeButton->navigation.down = offersContinue ? continueButton : restartButton;
    restartButton->navigation.left = homeButton;
    restartButton->navigation.up = offersContinue ? continueButton : homeButton;
    // Nothing leads to the continue button now, so its own links can stay as they are.
    if (!offersContinue) return;
    continueButton->navigation.left = continueButton->navigation.up = homeButton;
    continueButton->navigation.down = restartButton;
}

void CanvasDeathScreen::ShowThumbnail() {
    const auto picture = *Screenshot::texture;
    if (!picture) return thumbnail->GetNode().SetActive(false);
    // Texture coordinates run from 0 to 1 on both axes, so a full-height square is height over
    // width wide. For 1920 by 1080 that is 0.5625, starting at about 0.14. The square stays inside
    // the picture while the height is at most 0.8 of the width.
    const float side = picture->Size().y / picture->Size().x;
    thumbnail->texture = picture;
    thumbnail->textureRect = {kThumbnailInset * side, 0, side, 1};
}

void CanvasDeathScreen::ContinueGame() {
    // Returns before the flag is set and the picture cleared, so the player can try again once
    // connected.
    if (!engine::WebService::Current().IsReachable()) {
        canvasControl->showConfirmDialog(DIALOG_TYPE::OK, ScriptLocalization::POPUP::NO_INTERNET_CONNECTION(), {}, {});
        return;
    }
    SceneManager::continuedChallengeMode = true;
    Screenshot::ShareScreenshot(Screenshot::ShareText());
    // Sharing has to come before this, while the picture is still held.
    Screenshot::Clear();
    // Success is passed in directly, so the game resumes without waiting for the outcome of the
    // share.
    OnShareCompleted(true, "");
}

void CanvasDeathScreen::OnShareCompleted(bool status, const std::string& message) {
    engine::Log::Info("OnShareCompleted: {}, message: {}", status ? "True" : "False", message);
    // A failed share leaves the death screen open.
    if (!status) return;
    canvasControl->ResumeGame();
    KillCharacter::ReturnToCheckpoint(SceneManager::GetPlayer());
}

void CanvasDeathScreen::RestartGame() {
    Screenshot::Clear();
    CanvasSwitcher::instance()->closeAll();
    SceneManager::RestartChallenge();
}

}  // namespace Ruvek
