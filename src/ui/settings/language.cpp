#include "ui/settings/language.h"

#include "core/save/save_manager.h"
#include "engine/math/scalar.h"
#include "engine/ui/localisation/translations.h"

namespace Ruvek {

namespace Translations = engine::Translations;

namespace {

void Use(std::string_view language) {
    // Recorded first: a listener that asks for a text would otherwise bring the old language back.
    if (Translations::Languages().Contains(std::string(language))) SaveManager::SetCurrentLanguage(language);
    Translations::SetLanguage(language);
    SaveManager::SetCurrentLanguage(Translations::CurrentLanguage());
}

}  // namespace

void Language::Init() {
    Use(SaveManager::CurrentLanguage());
}

const engine::List<std::string>& Language::GetAllLanguages() {
    Init();
    return Translations::Languages();
}

engine::List<std::string> Language::GetTermsList() {
    Init();
    return Translations::Terms();
}

const std::string& Language::CurrentLaguage() {
    Init();
    return Translations::CurrentLanguage();
}

const std::string& Language::CurrentLanguageCode() {
    Init();
    return Translations::CurrentCode();
}

std::string Language::Get(std::string_view key) {
    Init();
    return Translations::Translate(key);
}

void Language::SwitchLanguage(std::string_view language) {
    if (language == Translations::CurrentLanguage()) return;
    Use(language);
    (*OnLanguageChanged)(Translations::CurrentLanguage());
}

void Language::Step(int places) {
    const engine::List<std::string>& languages = Translations::Languages();
    const int count = languages.Count();
    if (count == 0) return;
    // A language missing from the list counts as standing before its first entry, and backwards as after its last.
    int index = languages.IndexOf(Translations::CurrentLanguage());
    if (index < 0 && places < 0) index = count;
    Use(languages[engine::WrapIndex(index + places, count)]);
}

}  // namespace Ruvek
