/*
 * Leads from the settings to the control remapping screen and back again. Both operations are
 * static and go through the shared `CanvasSwitcher`, so neither depends on the state of the
 * component that carries it.
 */
#include "ui/settings/modules/controls_map_settings_module.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(ControlsMapSettingsModule);
RUVEK_REGISTER(ControlsMappingDoneButton);

void ControlsMapSettingsModule::Describe(engine::Type<ControlsMapSettingsModule>& type) {
    type.Base<SettingsModule>()
        .Field("mapControlButton", &ControlsMapSettingsModule::mapControlButton)
        .Operation("OpenControlsMapping", &ControlsMapSettingsModule::OpenControlsMapping);
}

// The lone button stands at all four edges of the module, so it takes every link of `around` and
// keeps none of its own.
void ControlsMapSettingsModule::UpdateNavigation(const engine::NavigationLinks& around) {
    Link(*mapControlButton, around);
}

void ControlsMapSettingsModule::OpenControlsMapping() {
    CanvasSwitcher::instance()->showScreen(CanvasSwitcher::MAPCONTROLS, false);
}

void ControlsMappingDoneButton::Describe(engine::Type<ControlsMappingDoneButton>& type) {
    type.Operation("Done", &ControlsMappingDoneButton::Done);
}

void ControlsMappingDoneButton::Done() {
    CanvasSwitcher::instance()->showScreen(CanvasSwitcher::SETTINGS, false);
}

}  // namespace Ruvek
