/*
 * Works on paths purely as text, without looking at the disk.
 */
#include "core/utils/file_utils.h"

#include <algorithm>
#include <filesystem>

namespace Ruvek::FileUtils {
namespace {

std::string ExtensionOf(std::string_view path) {
    return std::filesystem::path(path).extension().string();
}

std::string After(std::string_view folder, std::string_view path, bool withExtension) {
    const std::size_t start = path.find(folder);
    if (start == path.npos) return {};
    // Skips the folder's name and one separator: "Assets/Resources/ui/icon.png" gives
    // "ui/icon.png". The `min` covers a path that ends with the folder's name, where the start
    // would lie one past the end and `substr` would throw.
    std::string_view rest = path.substr(std::min(path.size(), start + folder.size() + 1));
    const std::string extension = ExtensionOf(path);
    if (!withExtension && !extension.empty()) rest = rest.substr(0, rest.find(extension));
    return std::string(rest);
}

}  // namespace

std::string GetRelativePath(std::string_view filespec, std::string_view folder) {
    // Where no relative path exists, such as between different drives, this gives `filespec`
    // itself.
    return std::filesystem::path(filespec).lexically_proximate(folder).make_preferred().string();
}

std::string GetRelativePathToResources(std::string_view path, bool extension) {
    return After(RESOURCES_FOLDER_NAME, path, extension);
}

std::string GetRelativePathToStreamingAssets(std::string_view path, bool extension) {
    return After(STREAMING_ASSETS_FOLDER_NAME, path, extension);
}

bool ContainsExtension(std::string_view path, std::span<const std::string> extensions) {
    const std::string extension = ExtensionOf(path);
    // The match is exact, so ".PNG" doesn't match ".png".
    return !extension.empty() && std::ranges::find(extensions, extension) != extensions.end();
}

}  // namespace Ruvek::FileUtils
