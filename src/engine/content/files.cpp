/*
 * Presents mounted folders and tar archives as a single tree of relative paths. `Mount` puts each
 * new source in front and `SourceOf` takes the first that has the path, so a newer mount hides the
 * same file in older ones. A folder is read from disk at each request, whereas an archive is held
 * in memory. `mutex` guards `sources`, and lookups keep it while they use a source.
 */
#include "engine/content/files.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>
#include <set>

#include "engine/content/documents.h"

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

using Archive = std::map<std::string, std::string, std::less<>>;

struct Source {
    fs::path folder;  // Empty for an archive.
    Archive archive;
};

std::mutex mutex;
std::vector<Source> sources;  // The newest first.

// Judges by whole parts: "a/../b" is refused although it would end up inside, while "a..b" is an
// ordinary name.
bool StaysInside(std::string_view path) {
    const fs::path parts(path);
    return parts.is_relative() && std::find(parts.begin(), parts.end(), "..") == parts.end();
}

std::optional<std::string> ReadFromDisk(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return {};
    std::string bytes(size, '\0');
    // A read shorter than `size` fails and gives nothing. An empty file gives an empty string,
    // which is not the same as nothing.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

std::optional<Archive> Untar(std::string_view bytes) {
    constexpr std::size_t kBlock = 512;
    Archive files;
    while (bytes.size() >= kBlock) {
        // Copies the view, so it goes on reading this header. A field ends at its first zero byte
        // or at its full length.
        const auto field = [header = bytes](std::size_t offset, std::size_t length) {
            const std::string_view text = header.substr(offset, length);
            return text.substr(0, text.find('\0'));
        };
        // A header without a name closes the archive, and this is the only successful way out.
        if (field(0, 100).empty()) return files;
        const std::string_view sizeText = field(124, 12);
        std::size_t size = 0;
        const bool sized =
            std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size, 8).ec == std::errc();
        // The size is octal text. The loop condition keeps the subtraction from wrapping, which an
        // addition to a huge `size` could do.
        if (!sized || field(257, 5) != "ustar" || size > bytes.size() - kBlock) return {};

        const bool isRegularFile = field(156, 1).empty() || field(156, 1) == "0";
        // Normalized so that "./art/moon.svg" is found as "art/moon.svg". A later entry of the
        // same path replaces the earlier one.
        const fs::path path = fs::path(field(345, 155)) / field(0, 100);
        if (isRegularFile) files[path.lexically_normal().generic_string()] = bytes.substr(kBlock, size);
        // Contents are padded to whole blocks: 1000 bytes take two, so with the header this moves
        // on by 1536. `min` covers a last block whose padding is cut short.
        bytes.remove_prefix(std::min(bytes.size(), kBlock + (size + kBlock - 1) / kBlock * kBlock));
    }
    return {};  // Cut off before its closing block.
}

/// The caller holds the lock.
const Source* SourceOf(std::string_view path) {
    if (!StaysInside(path)) return nullptr;
    for (const Source& source : sources) {
        std::error_code ignored;
        if (source.folder.empty() ? source.archive.contains(path) : fs::is_regular_file(source.folder / path, ignored))
            return &source;
    }
    return nullptr;
}

}  // namespace

bool Mount(const fs::path& bundle) {
    Source source;
    if (std::error_code ignored; fs::is_directory(bundle, ignored)) {
        // A bundle that cannot be read becomes empty text, which has no closing block, so `Mount`
        // returns false and changes nothing.
        source.folder = bundle;
    } else if (auto archive = Untar(ReadFromDisk(bundle).value_or(""))) {
        source.archive = std::move(*archive);
    } else {
        return false;
    }
    // Documents parsed so far may come from files that the new source hides.
    Documents::Forget();
    const std::lock_guard lock(mutex);
    sources.insert(sources.begin(), std::move(source));
    return true;
}

void UnmountAll() {
    const std::lock_guard lock(mutex);
    sources.clear();
}

bool Exists(std::string_view path) {
    const std::lock_guard lock(mutex);
    return SourceOf(path) != nullptr;
}

std::optional<std::string> Read(std::string_view path) {
    const std::lock_guard lock(mutex);
    const Source* source = SourceOf(path);
    if (!source) return {};
    // The archive lookup cannot miss, because `SourceOf` has just found the path under the same
    // lock.
    return source->folder.empty() ? source->archive.find(path)->second : ReadFromDisk(source->folder / path);
}

std::vector<std::string> ListAll(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    // The closing slash keeps "art" from matching "artwork/moon.svg". An empty folder leaves the
    // prefix empty, which matches everything.
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + '/';
    // A set, so a path that several sources have is listed once, and the result is sorted.
    std::set<std::string> paths;
    const std::lock_guard lock(mutex);
    for (const Source& source : sources) {
        for (const auto& [path, bytes] : source.archive) {
            if (path.starts_with(prefix)) paths.insert(path);
        }
        if (source.folder.empty()) continue;
        std::error_code missing;
        // With the error code, a source that lacks this folder yields no entries instead of
        // throwing.
        for (const auto& entry : fs::recursive_directory_iterator(source.folder / prefix, missing)) {
            if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(source.folder).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

std::optional<fs::path> OnDisk(std::string_view path) {
    const std::lock_guard lock(mutex);
    const Source* source = SourceOf(path);
    // A file in an archive has no path of its own on disk.
    if (!source || source->folder.empty()) return {};
    return source->folder / path;
}

fs::path ProgramFolder() {
    // Relies on Linux's /proc and throws where the link cannot be read.
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine::Files
