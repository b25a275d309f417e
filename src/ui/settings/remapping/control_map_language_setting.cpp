/*
 * Picks the entry whose code equals the current language code and passes its texts to the
 * remapping screen. This happens on each enable, so a language changed in the meantime is picked
 * up then.
 */
#include "ui/settings/remapping/control_map_language_setting.h"

#include <algorithm>
#include "engine/content/type.h"
#include "ui/settings/language.h"
#include "ui/settings/remapping/remap_screen.h"

namespace Ruvek {

RUVEK_REGISTER(ControlMapLanguageSetting);

void ControlMapLanguageSetting::LanguagueSetting::Describe(engine::Type<LanguagueSetting>& type) {
    type.Field("languagueCode", &LanguagueSetting::languagueCode).Field("data", &LanguagueSetting::data);
}

void ControlMapLanguageSetting::Describe(engine::Type<ControlMapLanguageSetting>& type) {
    type.Field("settings", &ControlMapLanguageSetting::settings)
        .Field("remapScreen", &ControlMapLanguageSetting::remapScreen);
}

void ControlMapLanguageSetting::OnEnable() {
    // The codes must match exactly, and the first of several equal entries wins. A matching entry
    // needs its `data` set, since it is dereferenced.
    const auto match = std::ranges::find(settings, Language::CurrentLanguageCode(), &LanguagueSetting::languagueCode);
    if (match != settings.end()) remapScreen->SetTexts(*match->data);
}

}  // namespace Ruvek
