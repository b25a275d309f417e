#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Ruvek::FileUtils {

inline constexpr std::string_view RESOURCES_FOLDER_NAME = "Resources";
inline constexpr std::string_view STREAMING_ASSETS_FOLDER_NAME = "StreamingAssets";

std::string GetRelativePath(std::string_view filespec, std::string_view folder);
/// What follows the folder's name and a slash, with or without the extension. Empty for a path outside that folder.
std::string GetRelativePathToResources(std::string_view path, bool extension);
std::string GetRelativePathToStreamingAssets(std::string_view path, bool extension);
/// The extensions include their dot.
bool ContainsExtension(std::string_view path, std::span<const std::string> extensions);

}  // namespace Ruvek::FileUtils
