/*
 * Holds what the settings modules share: joining controls for pads and keys, scrolling to a
 * control, and setting the animator flags of switches. Derived modules call the link helpers from
 * their `UpdateNavigation`.
 */
#include "ui/settings/modules/settings_module.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/controls/toggle_button.h"
#include "ui/scrolling/scroll_rect_ex.h"
#include "ui/settings/modules/settings_module_manager.h"

namespace Ruvek {

RUVEK_REGISTER(SettingsModule);

void SettingsModule::Describe(engine::Type<SettingsModule>& type) {
    type.Field("selectOnUp", &SettingsModule::selectOnUp)
        .Field("selectOnDown", &SettingsModule::selectOnDown)
        .Operation("Scroll", &SettingsModule::Scroll);
}

// Needs `moduleManager`, which `SettingsModuleManager::CreateModule` sets on each module it
// clones.
void SettingsModule::Scroll(engine::AnchoredRect& target) {
    moduleManager->scrollRect->ScrollToVertical(target);
}

void SettingsModule::Link(engine::Focusable& control, engine::NavigationLinks links,
                          std::initializer_list<engine::Heading> kept) {
    // `links` is a copy, so it can be changed freely. The control's own mode goes into it, or the
    // assignment at the end would replace it with the mode of the surroundings.
    links.mode = control.navigation.mode;
    // The kept links are read while `control.navigation` still holds the old ones.
    for (const engine::Heading heading : kept) {
        const engine::Ref<engine::Focusable>& own = control.navigation.Toward(heading);
        switch (heading) {
            case engine::Heading::Left: links.left = own; break;
            case engine::Heading::Right: links.right = own; break;
            case engine::Heading::Up: links.up = own; break;
            case engine::Heading::Down: links.down = own; break;
        }
    }
    control.navigation = links;
}

void SettingsModule::LinkPair(engine::Focusable& left, engine::Focusable& right,
                              const engine::NavigationLinks& around) {
    Link(left, around);
    Link(right, around);
    // These two come after both calls of `Link`, which would otherwise overwrite them with the
    // side links of `around`.
    left.navigation.right = right;
    right.navigation.left = left;
}

void SettingsModule::ShowOn(const engine::ToggleButton& toggle, bool on) {
    toggle.Get<engine::Animator>()->SetFlag("Enabled", on);
}

void SettingsModule::ShowSelected(const engine::ToggleButton& toggle, bool selected) {
    toggle.Get<engine::Animator>()->SetFlag("Selected", selected);
}

}  // namespace Ruvek
