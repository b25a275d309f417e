/*
 * Joins the two volume sliders to the saved settings and the audio mixer, and connects the quality
 * buttons through the QualityChooser base. On waking the sliders take the saved volumes; from then
 * on each change is stored and passed on to the mixer.
 */
#include "ui/settings/settings_manager.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/track_control.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(SettingsManager);

void SettingsManager::Describe(engine::Type<SettingsManager>& type) {
    type.Field("soundSlider", &SettingsManager::soundSlider)
        .Field("musicSlider", &SettingsManager::musicSlider)
        .Field("qualityButtons", &SettingsManager::qualityButtons)
        .Operation("OnSelectGraphics", &SettingsManager::OnSelectGraphics)
        .Operation("setGraphicsButtonsSelection", &SettingsManager::setGraphicsButtonsSelection);
}

void SettingsManager::OnWake() {
    // The sliders are set before anyone listens, so showing the saved volumes does not store them
    // again.
    soundSlider->SetFraction(SaveManager::soundVolume());
    musicSlider->SetFraction(SaveManager::musicVolume());
    soundSlider->onChanged.Listen(this, &SettingsManager::onSoundSliderValueChange);
    musicSlider->onChanged.Listen(this, &SettingsManager::onMusicSliderValueChange);
    ConnectQualityButtons(*this);
}

void SettingsManager::onSoundSliderValueChange(float value) {
    // UpdateAudioMixer is not given the volume, so the new value has to be stored before the call.
    SaveManager::SetSoundVolume(value);
    CanvasSwitcher::instance()->UpdateAudioMixer();
}

void SettingsManager::onMusicSliderValueChange(float value) {
    SaveManager::SetMusicVolume(value);
    CanvasSwitcher::instance()->UpdateAudioMixer();
}

}  // namespace Ruvek
