/*
 * Makes a row of graphics levels that pads and keys can walk along. Waking hides the `CUSTOM`
 * button, then has `QualityChooser` listen for clicks and underline the saved level. The links
 * skip buttons that aren't live, so the hiding has to come before `UpdateNavigation`.
 */
#include "ui/settings/modules/graphics_quality_settings_module.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"

namespace Ruvek {

RUVEK_REGISTER(GraphicsQualitySettingsModule);

void GraphicsQualitySettingsModule::Describe(engine::Type<GraphicsQualitySettingsModule>& type) {
    type.Base<SettingsModule>()
        .Field("qualityButtons", &GraphicsQualitySettingsModule::qualityButtons)
        .Operation("OnSelectGraphics", &GraphicsQualitySettingsModule::OnSelectGraphics);
}

void GraphicsQualitySettingsModule::OnWake() {
    for (const QualityButton& entry : qualityButtons) {
        if (entry.quality == GraphicsSettings::CUSTOM) entry.button->GetNode().SetActive(false);
    }
    ConnectQualityButtons(*this);
}

void GraphicsQualitySettingsModule::UpdateNavigation(const engine::NavigationLinks& around) {
    for (int i = 0; i < qualityButtons.Count(); ++i) {
        // The ends of the row keep the side links of `around`. With buttons 0 to 3 and button 2
        // hidden, 1 leads right to 3, and 3 leads left to 1.
        engine::NavigationLinks links = around;
        if (const auto previous = FindPreviousActiveItem(i - 1)) links.left = previous;
        if (const auto next = FindNextActiveItem(i + 1)) links.right = next;
        Link(*qualityButtons[i].button, links);
    }
}

engine::Ref<engine::Focusable> GraphicsQualitySettingsModule::FindActive(int index, int step) const {
    // An index of -1 or `Count()` is fine: the loop doesn't run and the result is empty.
    for (; qualityButtons.HasIndex(index); index += step) {
        if (qualityButtons[index].button->IsLive()) return qualityButtons[index].button;
    }
    return {};
}

}  // namespace Ruvek
