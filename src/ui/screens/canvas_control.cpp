/*
 * Gives the buttons of a screen their actions, many of which pass straight on to the switcher that
 * showed it. Pausing and hints share one path: it stores the time scale, stops the clock, blurs
 * the camera and opens the screen in front of the level. Resuming sets the clock going, removes
 * the blur and returns to the game overlay.
 */
#include "ui/screens/canvas_control.h"

#include "core/flow/scene_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/pager.h"
#include "hero/camera/camera_controller.h"
#include "ui/menu/menu_background_mixer.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

void SetBlurred(bool blurred) {
    if (CameraController::instance()) CameraController::BlurEffect(blurred, 0);
}

}  // namespace

RUVEK_REGISTER(CanvasControl);

void CanvasControl::Describe(engine::Type<CanvasControl>& type) {
    type.Base<ScreenControl>()
        .Field("snapper", &CanvasControl::snapper)
        .Field("defaultScreen", &CanvasControl::defaultScreen)
        .Field("enabledScreenScroll", &CanvasControl::enabledScreenScroll)
        .Operation("openScreen", &CanvasControl::openScreen)
        .Operation("PauseGame", &CanvasControl::PauseGame)
        .Operation("ShowHint", &CanvasControl::ShowHint)
        .Operation("ResumeGame", &CanvasControl::ResumeGame)
        .Operation("HideHint", &CanvasControl::HideHint)
        .Operation("showQuitPrompt", &CanvasControl::showQuitPrompt)
        .Operation("showMainMenuPrompt", &CanvasControl::showMainMenuPrompt)
        .Operation("showFacebookPrompt", &CanvasControl::showFacebookPrompt)
        .Operation("testTransition", &CanvasControl::testTransition);
}

void CanvasControl::ShowMenuBackground(bool value) {
    const auto owner = CanvasSwitcher::existing();
    if (owner && owner->mainMenuBackground) owner->mainMenuBackground->GetNode().SetActive(value);
}

void CanvasControl::show(CanvasSwitcher& switcher0, int screen) {
    // The operations that open screens or prompts use this reference unchecked, so show() has to
    // come first.
    switcher = switcher0;
    canvas->SetEnabled(true);
    if (enabledScreenScroll) StartRoutine(scrollToCanvas(screen));
}

engine::Routine CanvasControl::scrollToCanvas(int screen) {
    // Without a pager the event onScrolledToCanvas is not raised either.
    if (!snapper) co_return;
    co_await engine::EndOfFrame();
    snapper->JumpToPage(screen);
    onScrolledToCanvas(screen);
}

// Closes this screen as well, since showScreen clears the whole stack, so code after a call to it
// must not count on this instance staying open.
void CanvasControl::openScreen(const std::string& screen) {
    switcher->showScreen(screen, true);
}

void CanvasControl::PauseGame() {
    FreezeBehind(CanvasSwitcher::PAUSE);
}

void CanvasControl::ShowHint() {
    FreezeBehind(CanvasSwitcher::HINT);
}

void CanvasControl::FreezeBehind(const std::string& screen) {
    // A spawn sets time going again when its iris is open, and the level would then run behind the screen.
    if (!*CanPauseGame || SceneManager::isSpawnHoldingTime()) return;
    // Read before the clock stops, or resuming would restore 0.
    lastTimeScale = engine::Clock::Scale();
    engine::Clock::SetScale(0);
    SetBlurred(true);
    ShowMenuBackground(!QualitySettingsManager::postprocess());
    openScreen(screen);
    // Behind a pause or hint the full antialiasing setting applies; ResumeGame goes back to the
    // one for play.
    QualitySettingsManager::UpdateAntialiasing(QualitySettingsManager::antialiasing());
}

// On an instance that did not pause, lastTimeScale is still its initial 1, so time then goes on at
// normal speed.
void CanvasControl::ResumeGame() {
    engine::Clock::SetScale(lastTimeScale);
    SetBlurred(false);
    ShowMenuBackground(false);
    openScreen(CanvasSwitcher::GAME);
    CanvasSwitcher::UseGameAntialiasing();
}

void CanvasControl::showQuitPrompt() {
    switcher->showQuitPrompt();
}

void CanvasControl::showMainMenuPrompt() {
    switcher->showMainMenuPrompt();
}

void CanvasControl::showFacebookPrompt() {
    switcher->showFacebookPrompt();
}

void CanvasControl::testTransition() {
    switcher->showTransition();
}

}  // namespace Ruvek
