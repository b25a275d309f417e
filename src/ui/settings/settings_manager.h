#pragma once

#include "ui/settings/quality_chooser.h"

namespace engine {
class ValueSlider;
}  // namespace engine

namespace Ruvek {

/// The older settings screen: a slider for each volume, and every graphics level.
class SettingsManager : public engine::Component, public QualityChooser {
public:
    static void Describe(engine::Type<SettingsManager>& type);

    void setGraphicsButtonsSelection() { SetGraphicsButtonsSelection(); }
    void onSoundSliderValueChange(float value);
    void onMusicSliderValueChange(float value);

    void OnWake() override;

    engine::Ref<engine::ValueSlider> soundSlider;
    engine::Ref<engine::ValueSlider> musicSlider;
};

}  // namespace Ruvek
