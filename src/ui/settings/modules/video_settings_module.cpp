/*
 * Shows the saved resolution, vertical sync and full screen, and applies what the player changes.
 * Each change is written to `SaveManager::globalSettings()` first; then `QualitySettingsManager`
 * is told to update, and last the label or switch is redrawn. Enabling the module reads the same
 * settings back into the controls.
 */
#include "ui/settings/modules/video_settings_module.h"

#include <fmt/core.h>
#include <algorithm>
#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/ui/controls/toggle_button.h"
#include "engine/ui/text/text_box.h"

namespace Ruvek {

RUVEK_REGISTER(VideoSettingsModule);

void VideoSettingsModule::Describe(engine::Type<VideoSettingsModule>& type) {
    type.Base<SettingsModule>()
        .Field("previousResolutionButton", &VideoSettingsModule::previousResolutionButton)
        .Field("nextResolutionButton", &VideoSettingsModule::nextResolutionButton)
        .Field("resolutionLabel", &VideoSettingsModule::resolutionLabel)
        .Field("vSyncToggle", &VideoSettingsModule::vSyncToggle)
        .Field("fullscreenToggle", &VideoSettingsModule::fullscreenToggle)
        .Operation("PreviousResolution", &VideoSettingsModule::PreviousResolution)
        .Operation("NextResolution", &VideoSettingsModule::NextResolution)
        .Operation("SelectVSYNC", &VideoSettingsModule::SelectVSYNC)
        .Operation("SelectFullScreen", &VideoSettingsModule::SelectFullScreen);
}

void VideoSettingsModule::OnEnable() {
    vSyncToggle->onChanged.Listen(this, &VideoSettingsModule::onVSYNCtoggleValueChange);
    fullscreenToggle->onChanged.Listen(this, &VideoSettingsModule::onFullScreenToggleValueChange);
    vSyncToggle->SetOn(SaveManager::globalSettings().vsync);
    fullscreenToggle->SetOn(SaveManager::globalSettings().fullscreen);
    // The looks are set directly, so they don't depend on `SetOn` reporting a change.
    SetVSYNC(vSyncToggle->IsOn());
    SetFullScreen(fullscreenToggle->IsOn());
    ShowResolution();
}

void VideoSettingsModule::OnDisable() {
    vSyncToggle->onChanged.Forget(this);
    fullscreenToggle->onChanged.Forget(this);
}

void VideoSettingsModule::UpdateNavigation(const engine::NavigationLinks& around) {
    // The links between the two rows, and between the switches, are the scene's.
    using engine::Heading;
    // `Down` is kept because it leads to the switches below, while up comes from `around`. The
    // sideways links between the two buttons are set after `Link`, which would overwrite them.
    Link(*previousResolutionButton, around, {Heading::Down});
    Link(*nextResolutionButton, around, {Heading::Down});
    previousResolutionButton->navigation.right = nextResolutionButton;
    nextResolutionButton->navigation.left = previousResolutionButton;
    // The lower row is the reverse: it keeps the way up and the way to its neighbour, and takes
    // down and the outer side from `around`.
    Link(*vSyncToggle, around, {Heading::Up, Heading::Right});
    Link(*fullscreenToggle, around, {Heading::Up, Heading::Left});
}

void VideoSettingsModule::Step(int places) {
    const int last = engine::Window::Resolutions().Count() - 1;
    // With no resolutions `last` is -1, and `std::clamp` must not be given an upper bound below
    // its lower one.
    if (last < 0) return;
    // Stops at the ends instead of wrapping. With five resolutions, a step of 1 from index 4 gives
    // 5, which is clamped back to 4; a saved index of 9 also comes back to 4.
    UpdateResolution(std::clamp(SaveManager::globalSettings().resolution + places, 0, last));
    ShowResolution();
}

void VideoSettingsModule::UpdateResolution(int index) {
    SaveManager::globalSettings().resolution = index;
    QualitySettingsManager::UpdateResolution();
}

void VideoSettingsModule::ShowResolution() {
    const auto [width, height] = QualitySettingsManager::GetResolution(SaveManager::globalSettings().resolution);
    resolutionLabel->text = fmt::format("{}x{}", width, height);
}

void VideoSettingsModule::onVSYNCtoggleValueChange(bool on) {
    // `UpdateVSync` is passed no value, so the setting has to be stored before the call. Full
    // screen works the same way.
    SaveManager::globalSettings().vsync = on;
    QualitySettingsManager::UpdateVSync();
    SetVSYNC(on);
}

void VideoSettingsModule::onFullScreenToggleValueChange(bool on) {
    SaveManager::globalSettings().fullscreen = on;
    QualitySettingsManager::UpdateFullScreen();
    SetFullScreen(on);
}

}  // namespace Ruvek
