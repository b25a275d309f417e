#pragma once

#include <initializer_list>

#include "engine/ui/controls/focusable.h"

namespace engine {
class ToggleButton;
}  // namespace engine

namespace Ruvek {

class SettingsModuleManager;

/// One group of controls in the settings list.
class SettingsModule : public engine::Component {
public:
    static void Describe(engine::Type<SettingsModule>& type);

    /// Links the controls at the module's edges to what lies around it.
    virtual void UpdateNavigation(const engine::NavigationLinks& /*around*/) {}
    /// Brings a control into view; bind it to the control's `onSelect`.
    void Scroll(engine::AnchoredRect& target);

    engine::Ref<SettingsModuleManager> moduleManager;
    /// These take the focus when it comes from below, and from above.
    engine::Ref<engine::Focusable> selectOnUp;
    engine::Ref<engine::Focusable> selectOnDown;

protected:
    /// Gives a control the links of `links`, but for those it keeps of its own.
    static void Link(engine::Focusable& control, engine::NavigationLinks links,
                     std::initializer_list<engine::Heading> kept = {});
    /// Links two controls that stand side by side to each other and to `around`.
    static void LinkPair(engine::Focusable& left, engine::Focusable& right, const engine::NavigationLinks& around);
    static void ShowOn(const engine::ToggleButton& toggle, bool on);
    static void ShowSelected(const engine::ToggleButton& toggle, bool selected);
};

}  // namespace Ruvek
