/*
 * Ties two toggles to the saved sound and music volumes, which it writes only as 1 or 0. On
 * enabling, the save sets the toggles; after that, each change of a toggle is saved and the audio
 * mixer is updated. The listeners are held only between `OnEnable` and `OnDisable`.
 */
#include "ui/settings/modules/audio_settings_module.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/toggle_button.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(AudioSettingsModule);

void AudioSettingsModule::Describe(engine::Type<AudioSettingsModule>& type) {
    type.Base<SettingsModule>()
        .Field("soundToggle", &AudioSettingsModule::soundToggle)
        .Field("musicToggle", &AudioSettingsModule::musicToggle)
        .Operation("SelectSound", &AudioSettingsModule::SelectSound)
        .Operation("SelectMusic", &AudioSettingsModule::SelectMusic);
}

void AudioSettingsModule::OnEnable() {
    soundToggle->onChanged.Listen(this, &AudioSettingsModule::onSoundToggleValueChange);
    musicToggle->onChanged.Listen(this, &AudioSettingsModule::onMusicToggleValueChange);
    // Only a volume of exactly 1 counts as on; 0.5 would read as off.
    soundToggle->SetOn(SaveManager::soundVolume() == 1);
    musicToggle->SetOn(SaveManager::musicVolume() == 1);
    // Called directly, so that the state set here does not depend on `SetOn` raising `onChanged`.
    SetSoundOn(soundToggle->IsOn());
    SetMusicOn(musicToggle->IsOn());
}

void AudioSettingsModule::OnDisable() {
    soundToggle->onChanged.Forget(this);
    musicToggle->onChanged.Forget(this);
}

void AudioSettingsModule::UpdateNavigation(const engine::NavigationLinks& around) {
    // Between the two switches the scene's own links hold.
    Link(*soundToggle, around, {engine::Heading::Right});
    Link(*musicToggle, around, {engine::Heading::Left});
}

void AudioSettingsModule::onSoundToggleValueChange(bool on) {
    // Saved before the mixer is updated, so that an update that reads the save finds the new
    // volume.
    SaveManager::SetSoundVolume(on ? 1 : 0);
    CanvasSwitcher::instance()->UpdateAudioMixer();
    SetSoundOn(on);
}

void AudioSettingsModule::onMusicToggleValueChange(bool on) {
    SaveManager::SetMusicVolume(on ? 1 : 0);
    CanvasSwitcher::instance()->UpdateAudioMixer();
    SetMusicOn(on);
}

}  // namespace Ruvek
