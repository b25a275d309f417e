#pragma once

#include "ui/settings/modules/settings_module.h"

namespace engine {
class PushButton;
}  // namespace engine

namespace Ruvek {

/// The settings of the handheld console.
class SwitchSettingsModule : public SettingsModule {
public:
    static void Describe(engine::Type<SwitchSettingsModule>& type);

    void UpdateNavigation(const engine::NavigationLinks& around) override;
    /// Despite its name, it handles the motion-control switch.
    void onMusicToggleValueChange(bool on);
    void onConfigureButtonClick() { OpenControllerApplet(); }
    /// Only the console has a screen for its controllers.
    void OpenControllerApplet() {}
    // These change only how the switch looks.
    void SelectMotionControl(bool selected) { ShowSelected(*motionControlToggle, selected); }
    void SetMotionControlOn(bool on) { ShowOn(*motionControlToggle, on); }

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::PushButton> configureButton;
    engine::Ref<engine::ToggleButton> motionControlToggle;
};

}  // namespace Ruvek
