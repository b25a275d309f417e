/*
 * Converts times to and from Unix milliseconds and escapes text for JSON.
 */
#include "services/expansion/quillmarch_utils.h"

#include <fmt/core.h>

namespace Quillmarch::SDK::Utils::QuillmarchUtils {

DateTime ConvertUnixTimeMillisToDateTime(std::int64_t ms) {
    return DateTime(std::chrono::milliseconds(ms));
}

std::int64_t ConvertDateTimeToUnixTimeMillis(DateTime date) {
    // The cast cuts towards zero: 1.9 ms gives 1 and -1.9 ms gives -1.
    return std::chrono::duration_cast<std::chrono::milliseconds>(date.time_since_epoch()).count();
}

std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (static_cast<unsigned char>(letter) < ' ') {
            quoted += fmt::format("\\u{:04x}", static_cast<int>(letter));
        } else {
            if (letter == '"' || letter == '\\') quoted += '\\';
            quoted += letter;
        }
    }
    return quoted + '"';
}

}  // namespace Quillmarch::SDK::Utils::QuillmarchUtils
