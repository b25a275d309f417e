#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The content files: the content folder with any bundles laid over it. Paths are relative, use slashes and cannot
/// lead outside. Reading is safe on any thread.
namespace Files {

/// Adds a bundle: a folder, or a tar archive, laid out like the content folder. Its files hide earlier ones of the
/// same path. Returns false when it cannot be read.
bool Mount(const std::filesystem::path& bundle);
void UnmountAll();

bool Exists(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// The paths of all files in and below `folder` ("" for everything), sorted.
std::vector<std::string> ListAll(std::string_view folder);
/// For libraries that open files themselves; nothing for a file inside an archive.
std::optional<std::filesystem::path> OnDisk(std::string_view path);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace Files
}  // namespace engine
