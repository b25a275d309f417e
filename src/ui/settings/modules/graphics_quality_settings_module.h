#pragma once

#include "ui/settings/modules/settings_module.h"
#include "ui/settings/quality_chooser.h"

namespace Ruvek {

/// The graphics levels, without `CUSTOM`.
class GraphicsQualitySettingsModule : public SettingsModule, public QualityChooser {
public:
    static void Describe(engine::Type<GraphicsQualitySettingsModule>& type);

    void UpdateNavigation(const engine::NavigationLinks& around) override;
    /// The nearest live button from `index` on, that way; it may be empty.
    engine::Ref<engine::Focusable> FindPreviousActiveItem(int index) const { return FindActive(index, -1); }
    engine::Ref<engine::Focusable> FindNextActiveItem(int index) const { return FindActive(index, 1); }

    void OnWake() override;

private:
    engine::Ref<engine::Focusable> FindActive(int index, int step) const;
};

}  // namespace Ruvek
