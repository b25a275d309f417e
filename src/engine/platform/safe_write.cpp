/*
 * Replaces a file in one step, so that its name leads to either the old contents or the new. The
 * bytes go to a temporary file in the same folder, which is synced and then renamed over the
 * target; syncing the folder afterwards makes the renaming last too. RemoveUnfinishedWrites clears
 * away temporary files of writes that stopped before the renaming.
 */
#include "engine/platform/safe_write.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        // A write may take just part of the bytes, so the loop goes on with the rest. One
        // interrupted by a signal is tried again with nothing removed.
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(written);
    }
    return {};
}

std::error_code SyncAndClose(int descriptor) {
    // Some file systems have no way to sync a folder, and say so with EINVAL.
    std::error_code error = fsync(descriptor) != 0 && errno != EINVAL ? LastError() : std::error_code();
    // The descriptor is closed even after a failed sync, whose error is the one kept.
    if (close(descriptor) != 0 && !error) error = LastError();
    return error;
}

std::error_code SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor < 0 ? LastError() : SyncAndClose(descriptor);
}

}  // namespace

// mkostemp puts six characters in place of these.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

std::error_code WriteFileSafely(const fs::path& file, std::string_view bytes) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // A name of its own, so that two running copies never write into the same file.
    std::string temporary = file.string() + std::string(kTemporarySuffix);
    // The call writes the chosen name into the string, which the renaming and the unlinking below
    // rely on.
    const int descriptor = mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return LastError();

    error = WriteAll(descriptor, bytes);
    if (const std::error_code syncError = SyncAndClose(descriptor); !error) error = syncError;
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        unlink(temporary.c_str());
        return error;
    }
    return SyncFolder(folder);
}

void RemoveUnfinishedWrites(const fs::path& file) {
    const std::string prefix = file.filename().string() + '.';
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        // The prefix already has the dot, hence the 1 taken off: for preferences.txt a match has
        // 16 + 7 - 1 = 22 characters. The longer preferences.txt.unreadable-1 is left alone.
        if (name.size() == prefix.size() + kTemporarySuffix.size() - 1 && name.starts_with(prefix) &&
            entry.is_regular_file(error)) {
            fs::remove(entry.path(), error);
        }
    }
}

}  // namespace engine
