#pragma once

#include "ui/settings/modules/settings_module.h"

namespace engine {
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

/// Steps through the languages, showing each one's own name for itself.
class LanguageSettingsModule : public SettingsModule {
public:
    static void Describe(engine::Type<LanguageSettingsModule>& type);

    void UpdateNavigation(const engine::NavigationLinks& around) override;
    void PreviousLanguage() { Step(-1); }
    void NextLanguage() { Step(1); }

    void OnEnable() override { ShowLanguage(); }

    engine::Ref<engine::PushButton> previousLanguageButton;
    engine::Ref<engine::PushButton> nextLanguageButton;
    engine::Ref<engine::TextBox> languageLabel;

private:
    void Step(int places);
    void ShowLanguage();
};

}  // namespace Ruvek
