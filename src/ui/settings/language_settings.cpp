/*
 * Steps through the languages by way of `Language` and shows the current one's name on the label.
 */
#include "ui/settings/language_settings.h"

#include "engine/content/type.h"
#include "engine/ui/localisation/translations.h"
#include "engine/ui/text/text_box.h"
#include "ui/settings/language.h"

namespace Ruvek {

RUVEK_REGISTER(LanguageSettings);

void LanguageSettings::Describe(engine::Type<LanguageSettings>& type) {
    type.Field("languageLabel", &LanguageSettings::languageLabel)
        .Operation("PreviousLanguage", &LanguageSettings::PreviousLanguage)
        .Operation("NextLanguage", &LanguageSettings::NextLanguage);
}

void LanguageSettings::Step(int places) {
    Language::Step(places);
    // `Language::Step` does not raise `OnLanguageChanged`, so the label is refreshed here, after
    // the change.
    ShowLanguage();
}

void LanguageSettings::ShowLanguage() {
    languageLabel->text = engine::Translations::CurrentLanguage();
}

}  // namespace Ruvek
