/*
 * Answers text lookups from one shared state: the term table and the index of the current
 * language. Names, codes and each term's texts are all addressed by that index, so a switch
 * changes one number, saves the name and raises the event. Translate returns copies, so whoever
 * shows a text has to ask again after the event.
 */
#include "engine/ui/localisation/translations.h"

#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/platform/preferences.h"
#include "engine/ui/localisation/term_table.h"
#include "engine/ui/text/characters.h"
#include "engine/ui/text/fonts.h"

namespace engine::Translations {
namespace {

constexpr std::string_view kPreference = "language";

struct State {
    TermTable table;
    // This initialiser reads the table, so the table must be declared before it. A name that is
    // not listed gives a negative index, which becomes 0, the first language.
    int language = std::max(table.languages.IndexOf(Preferences::GetString(kPreference)), 0);
};

Static<State> state;
Static<Event<>> languageChanged;

bool CanDraw(char32_t letter) {
    Fonts& fonts = Fonts::Get();
    // Find has already tried the fallback, so index 0 means that no font has the letter. A newline
    // only ends a line and needs no glyph.
    return letter == U'\n' ||
           (fonts.Find(letter, FontWeight::Regular).index != 0 && fonts.Find(letter, FontWeight::Bold).index != 0);
}

void CheckText(const std::string& key, const TermTable::Term& term, int language) {
    const std::string where = fmt::format("{}:{}: {} in {}", term.file, term.line, key, Languages()[language]);
    std::string_view text = term.texts[language];
    // Translate covers such a gap with the first language's text, so it would not stand out on the
    // screen.
    if (text.empty()) Log::Error("{} has no text", where);
    while (!text.empty()) {
        const char32_t letter = TakeCharacter(text);
        if (!CanDraw(letter)) Log::Error("{} uses U+{:04X}, which no font has", where, static_cast<unsigned>(letter));
    }
}

}  // namespace

const List<std::string>& Languages() {
    return state->table.languages;
}

const std::string& CurrentLanguage() {
    return Languages()[state->language];
}

const std::string& CurrentCode() {
    return state->table.codes[state->language];
}

void SetLanguage(std::string_view name) {
    const int language = Languages().IndexOf(std::string(name));
    if (language < 0 || language == state->language) return;
    // The index changes before the event is raised, so listeners that call Translate already get
    // the new language.
    state->language = language;
    Preferences::SetString(kPreference, name);
    Preferences::Flush();
    OnLanguageChanged()();
}

Event<>& OnLanguageChanged() {
    return *languageChanged;
}

List<std::string> Terms() {
    List<std::string> keys;
    for (const auto& [key, term] : state->table.terms) keys.push_back(key);
    return keys;
}

std::string Translate(std::string_view term) {
    const auto found = state->table.terms.find(term);
    if (found == state->table.terms.end()) {
        if (!term.empty()) Log::Warning("There is no term {}", term);
        return std::string(term);
    }
    const List<std::string>& texts = found->second.texts;
    // AddTerm gives each term one slot per language, so both lookups are in range. If the first
    // language's text is missing too, the result is empty.
    return texts[state->language].empty() ? texts.front() : texts[state->language];
}

void RequireTerm(std::string_view term) {
    if (!term.empty() && !state->table.terms.contains(term)) {
        throw std::runtime_error(fmt::format("there is no term {}", term));
    }
}

void CheckTexts() {
    for (const auto& [key, term] : state->table.terms) {
        for (int language = 0; language < Languages().Count(); ++language) CheckText(key, term, language);
    }
}

}  // namespace engine::Translations
