/*
 * Decodes UTF-8 one character at a time and decides where a line may end. The break rule sees only
 * the two neighbours and checks what forbids a break before what allows one.
 */
#include "engine/ui/text/characters.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;
constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}…‥、。，．・：；？！〜～ー々ゝゞヽヾ）］｝〉》」』】〕"
    U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view kNeverLast = U"([{（［｛〈《「『【〔";
constexpr std::u32string_view kDashes = U"-–—";

bool IsOneOf(char32_t character, std::u32string_view set) {
    return set.find(character) != std::u32string_view::npos;
}

// Ideographs, kana and their full-width punctuation.
bool IsWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xE3 is 11100011, so three bytes, and the mask 0x7F >>
    // 3 keeps its low four bits, 3. A length of 1 is a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacementCharacter;

    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in the text, so the next call starts with it and no
        // good character is lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacementCharacter;
}

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\t' || character == U'\u3000';
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after) || IsOneOf(after, kNeverFirst) || IsOneOf(before, kNeverLast)) return false;
    if (IsBreakingSpace(before)) return true;
    // "-5" stays whole, while "well-known" may split after its hyphen.
    if (IsOneOf(before, kDashes)) return after < U'0' || after > U'9';
    return IsWrittenWithoutSpaces(before) || IsWrittenWithoutSpaces(after);
}

}  // namespace engine
