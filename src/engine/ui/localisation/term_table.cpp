/*
 * Loads the languages and then the terms from YAML files into one table. The languages must come
 * first, because a term's texts are stored by language position. A ContentError in one entry skips
 * that entry, and one from reading the whole file skips the file; both are logged and loading goes
 * on.
 */
#include "engine/ui/localisation/term_table.h"

#include "engine/base/function_ref.h"
#include "engine/base/log.h"
#include "engine/content/data.h"
#include "engine/content/files.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "text";
constexpr std::string_view kLanguagesFile = "text/languages.yaml";

void LogFaults(FunctionRef<void()> read) {
    try {
        read();
    } catch (const ContentError& fault) {
        Log::Error("{}", fault.what());
    }
}

void ReadEntries(std::string_view path, FunctionRef<void(const Data&)> add) {
    LogFaults([&] {
        const Data file = Data::Parse(Files::Read(path).value_or(""), path);
        for (const Data& entry : file.AsMap()) LogFaults([&] { add(entry); });
    });
}

}  // namespace

TermTable::TermTable() {
    ReadEntries(kLanguagesFile, [this](const Data& entry) { AddLanguage(entry); });
    if (languages.empty()) {
        Log::Error("{}: no language is listed", kLanguagesFile);
        // Translations falls back to index 0 without a check, so the lists must not stay empty.
        languages = {"English"};
        codes = {"en"};
    }
    for (const std::string& path : Files::ListAll(kFolder)) {
        if (path.ends_with(".yaml") && path != kLanguagesFile) {
            ReadEntries(path, [this](const Data& entry) { AddTerm(entry); });
        }
    }
}

void TermTable::AddLanguage(const Data& entry) {
    // AsText comes first: should it throw, neither list has grown and the two stay parallel.
    languages.push_back(entry.AsText());
    codes.push_back(entry.key);
}

void TermTable::AddTerm(const Data& entry) {
    Term term{List<std::string>(languages.size()), entry.file, entry.line};
    for (const Data& text : entry.AsMap()) {
        const int language = codes.IndexOf(text.key);
        // This throws before the term is stored, so one unknown code drops the whole term.
        if (language < 0) throw ContentError(text, fmt::format("no language has the code \"{}\"", text.key));
        term.texts[language] = text.AsText();
    }
    // try_emplace keeps the first definition, and the later duplicate is the one reported.
    const auto [place, isNew] = terms.try_emplace(entry.key, std::move(term));
    if (!isNew) throw ContentError(entry, fmt::format("the term {} is also in {}", entry.key, place->second.file));
}

}  // namespace engine
