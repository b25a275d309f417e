/*
 * Clones the module templates into the scroll list and links the clones from top to bottom.
 * `OnWake` fills `modules`, whose order is both the order of creation and the order of navigation;
 * `OnStart` then works out the links. They reflect which modules are live at that moment, so a
 * later change needs another call of `UpdateNavigation`.
 */
#include "ui/settings/modules/settings_module_manager.h"

#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "ui/scrolling/scroll_rect_ex.h"
#include "ui/settings/modules/settings_module.h"

namespace Ruvek {

RUVEK_REGISTER(SettingsModuleManager);

void SettingsModuleManager::Describe(engine::Type<SettingsModuleManager>& type) {
    type.Field("switchControlModule", &SettingsModuleManager::switchControlModule)
        .Field("languageModule", &SettingsModuleManager::languageModule)
        .Field("audioModule", &SettingsModuleManager::audioModule)
        .Field("videoModule", &SettingsModuleManager::videoModule)
        .Field("graphicsQualityModule", &SettingsModuleManager::graphicsQualityModule)
        .Field("mapControlsModule", &SettingsModuleManager::mapControlsModule)
        .Field("scrollRect", &SettingsModuleManager::scrollRect)
        .Field("navigation", &SettingsModuleManager::navigation);
}

void SettingsModuleManager::OnWake() {
    // The order here is the order in the list: graphics, audio, language.
    for (const auto& original : {graphicsQualityModule, audioModule, languageModule}) CreateModule(original);
}

engine::Ref<SettingsModule> SettingsModuleManager::CreateModule(const engine::Ref<SettingsModule>& original) {
    const auto module = engine::Clone(original, {.parent = scrollRect->content->GetNode()});
    // The clone gets a scale of 1, whatever its template had.
    module->GetNode().SetLocalScale(engine::Vec3(1));
    module->moduleManager = this;
    modules.push_back(module);
    return module;
}

void SettingsModuleManager::UpdateNavigation() {
    if (modules.empty()) return;
    if (navigation.up) navigation.up->navigation.down = modules.front()->selectOnDown;
    for (int i = 0; i < modules.Count(); ++i) {
        // Modules at the ends keep the outer links. If module 1 of three isn't live, module 0
        // leads down to the `selectOnDown` of 2, and 2 leads up to the `selectOnUp` of 0.
        engine::NavigationLinks around = navigation;
        if (const auto above = FindPreviousActiveItem(i - 1)) around.up = above->selectOnUp;
        if (const auto below = FindNextActiveItem(i + 1)) around.down = below->selectOnDown;
        modules[i]->UpdateNavigation(around);
    }
}

engine::Ref<SettingsModule> SettingsModuleManager::FindActive(int index, int step) const {
    for (; modules.HasIndex(index); index += step) {
        if (modules[index]->IsLive()) return modules[index];
    }
    return {};
}

}  // namespace Ruvek
