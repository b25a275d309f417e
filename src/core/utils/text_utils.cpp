/*
 * Converts between text and bytes, and reshapes names by looking at single bytes. The plain range
 * checks do not depend on the locale, and bytes of letters beyond ASCII fail them, so the filters
 * drop such letters.
 */
#include "core/utils/text_utils.h"

namespace Ruvek {
namespace {

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool FitsInName(char c) {
    return IsLower(c) || IsUpper(c) || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

DataUtils::Bytes DataUtils::GetBytes(std::string_view value) {
    return {value.begin(), value.end()};
}

std::string DataUtils::GetString(std::span<const std::uint8_t> value) {
    return {value.begin(), value.end()};
}

DataUtils::Bytes DataUtils::Combine(std::initializer_list<std::span<const std::uint8_t>> arrays) {
    Bytes all;
    for (const auto& array : arrays) all.insert(all.end(), array.begin(), array.end());
    return all;
}

std::string IN2dStringUtils::UppercaseWords(std::string value) {
    char previous = ' ';
    for (char& c : value) {
        // Only a space starts a new word: "main_menu" becomes "Main_menu".
        if (previous == ' ' && IsLower(c)) c = static_cast<char>(c - 'a' + 'A');
        previous = c;
    }
    return value;
}

std::string IN2dStringUtils::CamelCaseToReadable(std::string_view input) {
    std::string spaced;
    for (char c : input) {
        // Each capital gets its own space, so "HUDScale" gives "H U D Scale".
        if (IsUpper(c)) spaced += ' ';
        spaced += c;
    }
    constexpr std::string_view kBlanks = " \t\r\n";
    // Removes the space put before a leading capital. With nothing but blanks the search gives
    // `npos` and the whole text goes.
    spaced.erase(0, spaced.find_first_not_of(kBlanks));
    spaced.erase(spaced.find_last_not_of(kBlanks) + 1);
    return UppercaseWords(spaced);
}

std::string IN2dStringUtils::RemoveSpecialCharacters(std::string text) {
    std::erase_if(text, [](char c) { return !FitsInName(c) && c != '.'; });
    return text;
}

std::string IN2dStringUtils::GetCodeFriendlyName(std::string text) {
    // Text made only of digits ends up empty; "2Doors!" gives "Doors".
    text.erase(0, text.find_first_not_of("0123456789"));
    std::erase_if(text, [](char c) { return !FitsInName(c); });
    return text;
}

}  // namespace Ruvek
