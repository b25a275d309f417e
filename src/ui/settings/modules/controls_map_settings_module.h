#pragma once

#include "ui/settings/modules/settings_module.h"

namespace engine {
class PushButton;
}  // namespace engine

namespace Ruvek {

/// The way to the remapping screen. Neither way is written to the history, so Back still leaves the settings.
class ControlsMapSettingsModule : public SettingsModule {
public:
    static void Describe(engine::Type<ControlsMapSettingsModule>& type);

    void UpdateNavigation(const engine::NavigationLinks& around) override;
    static void OpenControlsMapping();

    engine::Ref<engine::PushButton> mapControlButton;
};

/// The way back.
class ControlsMappingDoneButton : public engine::Component {
public:
    static void Describe(engine::Type<ControlsMappingDoneButton>& type);

    static void Done();
};

}  // namespace Ruvek
