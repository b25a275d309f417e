#pragma once

#include <string_view>

namespace engine {

constexpr char32_t kReplacementCharacter = U'\uFFFD';

/// Takes the first character off a UTF-8 text that is not empty. A malformed byte gives `kReplacementCharacter`.
char32_t TakeCharacter(std::string_view& text);

/// A space that a line may end at, and that takes no room there.
bool IsBreakingSpace(char32_t character);

/// Whether a line may end between two characters: after spaces and hyphens, and anywhere in Japanese but before
/// closing punctuation and small kana or after an opening bracket.
bool MayBreakBetween(char32_t before, char32_t after);

}  // namespace engine
