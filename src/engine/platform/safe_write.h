#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// Replaces `file` in one step, making its folder if need be. Whatever fails, a power cut included,
/// the file holds all of the old bytes or all of the new ones.
[[nodiscard]] std::error_code WriteFileSafely(const std::filesystem::path& file, std::string_view bytes);

/// Deletes the temporary files of writes to `file` that were cut short, as by a crash or a power cut. A write that
/// another copy of the program has under way fails, and is tried again by its next call.
void RemoveUnfinishedWrites(const std::filesystem::path& file);

}  // namespace engine
