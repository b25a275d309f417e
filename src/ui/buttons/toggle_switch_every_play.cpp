/*
 * Registers a component whose two operations have empty bodies. Its fields and operation names are
 * still described, so content that refers to them by name finds them.
 */
#include "ui/buttons/toggle_switch_every_play.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/ui/controls/toggle_button.h"

namespace Ruvek {

RUVEK_REGISTER(ToggleSwitchEveryPlay);

void ToggleSwitchEveryPlay::Describe(engine::Type<ToggleSwitchEveryPlay>& type) {
    type.Field("toggle", &ToggleSwitchEveryPlay::toggle)
        .Field("animator", &ToggleSwitchEveryPlay::animator)
        .Operation("OnToggleValueChanged", &ToggleSwitchEveryPlay::OnToggleValueChanged)
        .Operation("ToggleEnabled", &ToggleSwitchEveryPlay::ToggleEnabled);
}

}  // namespace Ruvek
