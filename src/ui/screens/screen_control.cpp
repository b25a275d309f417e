/*
 * Gives screens their shared behaviour. Visibility is handled here through the canvas, while going
 * back, loading levels, dialogs and the Facebook button are passed on through `switcher`, which
 * must be set before any of those calls. `hide` and `unhide` report to two audiences: the
 * listeners of the switcher's static events and those of the screen's own.
 */
#include "ui/screens/screen_control.h"

#include "core/data/level_asset.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/canvas.h"
#include "services/social/facebook_manager.h"
#include "ui/screens/button_escape.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(ScreenControl);

void ScreenControl::Describe(engine::Type<ScreenControl>& type) {
    using engine::Overload, engine::Ref;
    // `Overload` picks one of several functions that share a name; both forms of `close` are
    // registered under that one name.
    type.Field("screenID", &ScreenControl::screenID)
        .Field("canvas", &ScreenControl::canvas)
        .Field("escapeButton", &ScreenControl::escapeButton)
        .Operation("close", Overload<>(&ScreenControl::close))
        .Operation("close", Overload<bool>(&ScreenControl::close))
        .Operation("hide", &ScreenControl::hide)
        .Operation("unhide", &ScreenControl::unhide)
        .Operation("escapePressed", &ScreenControl::escapePressed)
        .Operation("loadLevel", Overload<Ref<LevelAsset>, Ref<CheckpointAsset>>(&ScreenControl::loadLevel));
}

void ScreenControl::OnWake() {
    GetNode().KeepAcrossScenes();
}

void ScreenControl::close(bool writeHistory) {
    switcher->showLastScreen(writeHistory);
}

void ScreenControl::hide() {
    // The static event is raised only on a real change and before the canvas is switched off, so
    // its listeners still find it enabled. The screen's own event comes after the change.
    if (canvas->IsEnabled()) (*CanvasSwitcher::OnScreenDisabled)(this);
    canvas->SetEnabled(false);
    OnScreenDisabled();
}

void ScreenControl::unhide() {
    // Here too the static event comes first, so its listeners find the canvas still disabled.
    if (!canvas->IsEnabled()) (*CanvasSwitcher::OnScreenEnabled)(this);
    canvas->SetEnabled(true);
    OnScreenEnabled();
}

void ScreenControl::escapePressed() {
    if (escapeButton) escapeButton->invokePress();
}

void ScreenControl::loadLevel(engine::Ref<LevelAsset> level, engine::Ref<CheckpointAsset> checkpoint) {
    switcher->loadLevel(level, checkpoint);
}

void ScreenControl::showConfirmDialog(DIALOG_TYPE type, const std::string& caption, OnActionDelegate onOk,
                                      OnActionDelegate onCancel) {
    switcher->showConfirmDialog(type, caption, std::move(onOk), std::move(onCancel));
}

void ScreenControl::facebookButtonPress(FacebookButton& button) {
    switcher->facebookManager->facebookButtonPress(button);
}

}  // namespace Ruvek
