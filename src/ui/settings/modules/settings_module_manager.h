#pragma once

#include "engine/ui/controls/focusable.h"

namespace Ruvek {

class ScrollRectEx;
class SettingsModule;

/// Fills the settings list with its modules, and chains them for pads and keys.
class SettingsModuleManager : public engine::Component {
public:
    static void Describe(engine::Type<SettingsModuleManager>& type);

    /// Adds a module at the end of the list.
    engine::Ref<SettingsModule> CreateModule(const engine::Ref<SettingsModule>& original);
    void UpdateNavigation();
    /// The nearest live module from `index` on, that way; it may be empty.
    engine::Ref<SettingsModule> FindPreviousActiveItem(int index) const { return FindActive(index, -1); }
    engine::Ref<SettingsModule> FindNextActiveItem(int index) const { return FindActive(index, 1); }

    void OnWake() override;
    void OnStart() override { UpdateNavigation(); }

    // Templates. This edition shows only those for graphics, audio and language.
    engine::Ref<SettingsModule> switchControlModule;
    engine::Ref<SettingsModule> languageModule;
    engine::Ref<SettingsModule> audioModule;
    engine::Ref<SettingsModule> videoModule;
    engine::Ref<SettingsModule> graphicsQualityModule;
    engine::Ref<SettingsModule> mapControlsModule;

    engine::Ref<ScrollRectEx> scrollRect;
    /// Where the focus leaves the list.
    engine::NavigationLinks navigation;
    engine::List<engine::Ref<SettingsModule>> modules;

private:
    engine::Ref<SettingsModule> FindActive(int index, int step) const;
};

}  // namespace Ruvek
