/*
 * Parses a hex colour and returns nothing when the prefix, the length or a digit is wrong.
 */
#include "engine/math/color.h"

#include <array>
#include <charconv>

namespace engine {

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return {};
    text.remove_prefix(1);
    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits) return {};

    // Alpha starts out opaque for the forms that leave it out.
    std::array<std::uint8_t, 4> channels{0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        // Comparing the end pointer rejects "1g", where parsing stops after one digit.
        if (std::from_chars(first, first + digits, channels[i], 16).ptr != first + digits) return {};
        // Repeats the digit: "f" is 15, and 15 * 17 = 255.
        if (digits == 1) channels[i] *= 0x11;
    }
    return ToColor({channels[0], channels[1], channels[2], channels[3]});
}

}  // namespace engine
