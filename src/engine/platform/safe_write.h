#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// Replaces `file` in one step, making its folder if need be. Whatever fails, a power cut included,
/// the file holds all of the old bytes or all of the new ones.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
