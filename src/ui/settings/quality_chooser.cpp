/*
 * Saves and applies a graphics level, chosen either from a row of buttons or by a
 * `QualityLevelButton`. The row also moves its underline and refreshes the menu backdrop, while a
 * `QualityLevelButton` only applies the level. The saved level is the one record of the choice; no
 * button stores whether it is chosen.
 */
#include "ui/settings/quality_chooser.h"

#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "hero/camera/camera_controller.h"
#include "ui/screens/canvas_control.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

// Saves the level before `Init` runs, as `Init` is not passed the new value.
void Apply(GraphicsSettings detail) {
    SaveManager::SetGraphicsDetail(detail);
    QualitySettingsManager::Init();
}

}  // namespace

RUVEK_REGISTER(QualityLevelButton);

void QualityButton::Describe(engine::Type<QualityButton>& type) {
    type.Field("quality", &QualityButton::quality)
        .Field("button", &QualityButton::button)
        .Field("text", &QualityButton::text)
        .Field("underline", &QualityButton::underline);
}

void QualityChooser::ConnectQualityButtons(const engine::Component& owner) {
    for (const QualityButton& entry : qualityButtons) {
        // The level is captured by value, because `entry` ends with its turn of the loop. The
        // chooser is captured by pointer, so it has to live as long as the listeners do.
        entry.button->onClick.Listen(&owner, [this, detail = entry.quality] { OnSelectGraphics(detail); });
    }
    SetGraphicsButtonsSelection();
}

void QualityChooser::OnSelectGraphics(GraphicsSettings detail) {
    // `Apply` goes first: the underlines are compared with the saved level, and `UpdateMenu` asks
    // for the post-processing state.
    Apply(detail);
    SetGraphicsButtonsSelection();
    UpdateMenu();
}

void QualityChooser::SetGraphicsButtonsSelection() {
    for (const QualityButton& entry : qualityButtons) {
        entry.underline->GetNode().SetActive(entry.quality == SaveManager::GraphicsDetail());
    }
}

void QualityChooser::UpdateMenu() {
    // Outside a game and the pause screen, nothing is touched.
    if (!CanvasSwitcher::isGame() && !CanvasSwitcher::isScreenActive(CanvasSwitcher::PAUSE)) return;
    // Exactly one of the two is used: with post-processing the camera blurs and the menu
    // background is hidden, without it the background is shown and the blur is off.
    const bool blurred = QualitySettingsManager::postprocess();
    CanvasControl::ShowMenuBackground(!blurred);
    CameraController::BlurEffect(blurred, 0);
}

void QualityLevelButton::Describe(engine::Type<QualityLevelButton>& type) {
    type.Operation("LowQuality", &QualityLevelButton::LowQuality)
        .Operation("MediumQuality", &QualityLevelButton::MediumQuality)
        .Operation("HighQuality", &QualityLevelButton::HighQuality)
        .Operation("AutoQuality", &QualityLevelButton::AutoQuality)
        .Operation("CustomQuality", &QualityLevelButton::CustomQuality);
}

void QualityLevelButton::LowQuality() {
    Apply(GraphicsSettings::LOW);
}

void QualityLevelButton::MediumQuality() {
    Apply(GraphicsSettings::MEDIUM);
}

void QualityLevelButton::HighQuality() {
    Apply(GraphicsSettings::HIGH);
}

void QualityLevelButton::AutoQuality() {
    Apply(GraphicsSettings::AUTO);
}

void QualityLevelButton::CustomQuality() {
    Apply(GraphicsSettings::CUSTOM);
}

}  // namespace Ruvek
