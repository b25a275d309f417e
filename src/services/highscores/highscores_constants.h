/*
 * Holds the asset path and the known score ids, with a compile-time search for an id's position.
 */
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace Ruvek::HighscoresConstants {

inline constexpr std::string_view AssetPath = "Highscores";

inline constexpr std::string_view TEST = "TEST_ID";

inline constexpr std::array array = {TEST};

/// The position in `array`, or -1.
constexpr int GetIndex(std::string_view name) {
    // The search compares values: "TEST_ID" gives 0, while "TEST" ends at position 1, the array's
    // size, and gives -1.
    const auto index = std::ranges::find(array, name) - array.begin();
    return index < std::ssize(array) ? static_cast<int>(index) : -1;
}

}  // namespace Ruvek::HighscoresConstants
