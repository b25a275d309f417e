/*
 * Keeps texts and integers in one map in memory and carries it to and from a text file. Open
 * replaces the store and parses the file; after that the getters and setters touch the map alone,
 * and a flag tells Flush whether to format the whole map and write it out. A file that does not
 * parse is renamed before anything is written in its place, and a second flag remembers when that
 * renaming still has to be done.
 */
#include "engine/platform/preferences.h"

#include <fstream>
#include <iomanip>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include "engine/base/log.h"
#include "engine/base/static.h"
#include "engine/platform/safe_write.h"

namespace engine::Preferences {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The file has a line for each value, as in: text "language" "English". Its last word shows that it is whole.
constexpr std::string_view kFileName = "preferences.txt";
constexpr std::string_view kText = "text";
constexpr std::string_view kInteger = "integer";
constexpr std::string_view kEnd = "end";

struct Store {
    fs::path file;
    Values values;
    bool changed = false;
    bool unreadableFileInPlace = false;
};

Static<Store> store;

// The map is sorted, so equal values give equal bytes. Quoting escapes quotes and backslashes,
// which lets keys and texts hold spaces and line breaks.
std::string Format(const Values& values) {
    std::ostringstream out;
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            out << kText << ' ' << std::quoted(key) << ' ' << std::quoted(*text) << '\n';
        } else {
            out << kInteger << ' ' << std::quoted(key) << ' ' << std::get<int>(value) << '\n';
        }
    }
    out << kEnd << '\n';
    return out.str();
}

// All or nothing: an unknown kind, a malformed value or a stream that did not open gives no values
// at all. When a key occurs twice, the later line wins.
std::optional<Values> Parse(std::istream& in) {
    Values values;
    std::string word;
    std::string key;
    while (in >> word && word != kEnd && in >> std::quoted(key)) {
        if (word == kText) {
            in >> std::quoted(values[key].emplace<std::string>());
        } else if (word == kInteger) {
            in >> values[key].emplace<int>();
        } else {
            return {};
        }
    }
    // A file cut from "70" to "7" would still parse as a number, but the missing last word makes
    // the stream fail here. Words after the last one are refused too.
    if (!in || in >> word) return {};
    return values;
}

/// Also true when the folder will not say, since something may be there.
bool MayExist(const fs::path& path) {
    // The status of a link itself is asked for, so a link that points nowhere counts as present.
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    // Renaming would replace a file of the same name, so the first free number is taken:
    // unreadable-1, then unreadable-2, and earlier ones are kept.
    do {
        aside = fmt::format("{}.unreadable-{}", file.string(), ++number);
    } while (fs::exists(aside, error));

    fs::rename(file, aside, error);
    if (error) {
        Log::Error("Cannot read {}, nor set it aside: {}", file.string(), error.message());
        return false;
    }
    Log::Warning("Cannot read {}; it was set aside as {}", file.string(), aside.filename().string());
    return true;
}

template <class T>
const T* Find(std::string_view key) {
    // Null both for a missing key and for a value of the other kind.
    const auto found = store->values.find(key);
    return found == store->values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Set(std::string_view key, T value) {
    // Setting an equal value leaves the flag alone and so costs no write. A value of the other
    // kind is not found here, and is replaced.
    if (const T* old = Find<T>(key); old && *old == value) return;
    store->values.insert_or_assign(std::string(key), std::move(value));
    store->changed = true;
}

}  // namespace

void Open(const fs::path& dataFolder) {
    // Changes that were not flushed are dropped along with the old store, and both flags start out
    // false.
    store = Store{.file = dataFolder / kFileName};
    RemoveUnfinishedWrites(store->file);
    if (!MayExist(store->file)) return;

    std::ifstream in(store->file, std::ios::binary);
    if (auto values = Parse(in)) {
        store->values = std::move(*values);
    } else {
        store->unreadableFileInPlace = !SetAside(store->file);
    }
}

fs::path File() {
    return store->file;
}

bool Has(std::string_view key) {
    return store->values.contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Find<std::string>(key);
    return text ? *text : std::string(fallback);
}

int GetInt(std::string_view key, int fallback) {
    const int* number = Find<int>(key);
    return number ? *number : fallback;
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Delete(std::string_view key) {
    if (store->values.erase(std::string(key)) > 0) store->changed = true;
}

void DeleteAll() {
    store->values.clear();
    // Set even when the map was empty, so the next Flush writes a file that holds just the end
    // word.
    store->changed = true;
}

bool Flush() {
    // Before Open there is no path, and keeping the values in memory counts as success.
    if (!store->changed || store->file.empty()) return true;
    // The file is looked for again because it may have gone since Open. If it still cannot be
    // moved, nothing is written over it and the changes stay pending.
    if (store->unreadableFileInPlace && MayExist(store->file) && !SetAside(store->file)) return false;
    store->unreadableFileInPlace = false;

    if (const std::error_code error = WriteFileSafely(store->file, Format(store->values))) {
        Log::Error("Cannot write {}: {}", store->file.string(), error.message());
        return false;
    }
    store->changed = false;
    return true;
}

}  // namespace engine::Preferences
