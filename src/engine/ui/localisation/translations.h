#pragma once

#include <string>
#include <string_view>

#include "engine/base/list.h"
#include "engine/scene/event.h"

/// The game's texts in each of its languages (docs/content/texts.md), read on first use.
namespace engine::Translations {

/// The languages' names, such as "Czech". The first is the default, and stands in where another lacks a text.
const List<std::string>& Languages();
const std::string& CurrentLanguage();
/// Such as "cs".
const std::string& CurrentCode();
/// Switches to a language and remembers it for the next run. An unknown name changes nothing.
void SetLanguage(std::string_view name);
/// Raised after a switch to another language.
Event<>& OnLanguageChanged();

/// The keys of all terms, sorted.
List<std::string> Terms();
/// A term's text in the current language. An unknown term gives a warning and its own key, an empty one no text.
std::string Translate(std::string_view term);

/// For `CheckContent`: throws when a term is neither empty nor known.
void RequireTerm(std::string_view term);
/// For the content check: logs an error for each text that a language lacks and each letter that no font has.
void CheckTexts();

}  // namespace engine::Translations
