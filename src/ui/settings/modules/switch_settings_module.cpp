/*
 * Ties a configure button and a motion-control switch to their handlers while the module is
 * enabled. Enabling it also brings the switch in line with the saved setting, and a change by the
 * player goes the other way, into the save.
 */
#include "ui/settings/modules/switch_settings_module.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/toggle_button.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(SwitchSettingsModule);

void SwitchSettingsModule::Describe(engine::Type<SwitchSettingsModule>& type) {
    type.Base<SettingsModule>()
        .Field("configureButton", &SwitchSettingsModule::configureButton)
        .Field("motionControlToggle", &SwitchSettingsModule::motionControlToggle)
        .Operation("SelectMotionControl", &SwitchSettingsModule::SelectMotionControl);
}

void SwitchSettingsModule::OnEnable() {
    configureButton->onClick.Listen(this, &SwitchSettingsModule::onConfigureButtonClick);
    motionControlToggle->onChanged.Listen(this, &SwitchSettingsModule::onMusicToggleValueChange);
    motionControlToggle->SetOn(SaveManager::motionControl());
    // Sets the look directly, so that it is right even if `SetOn` reports no change.
    SetMotionControlOn(motionControlToggle->IsOn());
}

void SwitchSettingsModule::OnDisable() {
    // Undoes the `Listen` calls of `OnEnable`, which run again each time the module is enabled.
    configureButton->onClick.Forget(this);
    motionControlToggle->onChanged.Forget(this);
}

void SwitchSettingsModule::UpdateNavigation(const engine::NavigationLinks& around) {
    // The configure button stands on the left and the switch on the right.
    LinkPair(*configureButton, *motionControlToggle, around);
}

void SwitchSettingsModule::onMusicToggleValueChange(bool on) {
    SaveManager::SetMotionControl(on);
    CanvasSwitcher::instance()->UpdateAudioMixer();
    SetMotionControlOn(on);
}

}  // namespace Ruvek
