/*
 * Declares a settings module of two rows: a pair of buttons that step through an indexed list of
 * resolutions, and a pair of switches. The buttons share `Step`, while each switch has a handler
 * that applies a change and a separate setter for its look.
 */
#pragma once

#include "ui/settings/modules/settings_module.h"

namespace engine {
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

/// The device's resolution, and below it switches for vertical sync and full screen.
class VideoSettingsModule : public SettingsModule {
public:
    static void Describe(engine::Type<VideoSettingsModule>& type);

    void UpdateNavigation(const engine::NavigationLinks& around) override;
    void PreviousResolution() { Step(-1); }
    void NextResolution() { Step(1); }
    // Stores and applies `index` without checking it or redrawing the label; `Step` does both
    // around the call.
    static void UpdateResolution(int index);
    void onVSYNCtoggleValueChange(bool on);
    void onFullScreenToggleValueChange(bool on);
    // These change only how a switch looks.
    void SetVSYNC(bool on) { ShowOn(*vSyncToggle, on); }
    void SetFullScreen(bool on) { ShowOn(*fullscreenToggle, on); }
    void SelectVSYNC(bool selected) { ShowSelected(*vSyncToggle, selected); }
    void SelectFullScreen(bool selected) { ShowSelected(*fullscreenToggle, selected); }

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::PushButton> previousResolutionButton;
    engine::Ref<engine::PushButton> nextResolutionButton;
    engine::Ref<engine::TextBox> resolutionLabel;
    engine::Ref<engine::ToggleButton> vSyncToggle;
    engine::Ref<engine::ToggleButton> fullscreenToggle;

private:
    // `places` is added to the saved index, so negative values go towards the start.
    void Step(int places);
    void ShowResolution();
};

}  // namespace Ruvek
