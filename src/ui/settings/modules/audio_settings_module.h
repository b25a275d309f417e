#pragma once

#include "ui/settings/modules/settings_module.h"

namespace Ruvek {

/// Switches for sound and music. A volume other than full counts as off.
class AudioSettingsModule : public SettingsModule {
public:
    static void Describe(engine::Type<AudioSettingsModule>& type);

    void UpdateNavigation(const engine::NavigationLinks& around) override;
    void onSoundToggleValueChange(bool on);
    void onMusicToggleValueChange(bool on);
    // These change only how a switch looks.
    void SelectSound(bool selected) { ShowSelected(*soundToggle, selected); }
    void SelectMusic(bool selected) { ShowSelected(*musicToggle, selected); }
    void SetSoundOn(bool on) { ShowOn(*soundToggle, on); }
    void SetMusicOn(bool on) { ShowOn(*musicToggle, on); }

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::ToggleButton> soundToggle;
    engine::Ref<engine::ToggleButton> musicToggle;
};

}  // namespace Ruvek
