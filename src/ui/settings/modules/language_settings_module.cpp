/*
 * Lets two buttons step through the languages, with a label that names the current one. Both
 * buttons end up in `Step`, which changes the language and then refreshes the label; enabling the
 * module refreshes it too.
 */
#include "ui/settings/modules/language_settings_module.h"

#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "ui/script_localization.h"
#include "ui/settings/language.h"

namespace Ruvek {

RUVEK_REGISTER(LanguageSettingsModule);

void LanguageSettingsModule::Describe(engine::Type<LanguageSettingsModule>& type) {
    type.Base<SettingsModule>()
        .Field("previousLanguageButton", &LanguageSettingsModule::previousLanguageButton)
        .Field("nextLanguageButton", &LanguageSettingsModule::nextLanguageButton)
        .Field("languageLabel", &LanguageSettingsModule::languageLabel)
        .Operation("PreviousLanguage", &LanguageSettingsModule::PreviousLanguage)
        .Operation("NextLanguage", &LanguageSettingsModule::NextLanguage);
}

void LanguageSettingsModule::UpdateNavigation(const engine::NavigationLinks& around) {
    LinkPair(*previousLanguageButton, *nextLanguageButton, around);
}

void LanguageSettingsModule::Step(int places) {
    // The change comes first, because the label's text is looked up in the language current at
    // that moment. No range is checked here; the ends of the list are left to `Language::Step`.
    Language::Step(places);
    ShowLanguage();
}

void LanguageSettingsModule::ShowLanguage() {
    languageLabel->text = ScriptLocalization::UI::LANGUAGE();
}

}  // namespace Ruvek
