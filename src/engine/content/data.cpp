/*
 * Parses YAML into a tree of `Data` and reads checked values out of it. `Data::Parse` lets the
 * parser drive a `Builder`, which keeps the unfinished lists and maps on a stack and passes each
 * finished value to `Add`. Every piece carries its file and line, from which the accessors and
 * `ContentError` make their messages.
 */
#include "engine/content/data.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace engine {
namespace {

// Elements of a `std::set` never move and none is erased here, so the returned view stays valid.
// The lock is needed because files may be parsed on several threads.
std::string_view Intern(std::string_view file) {
    static std::mutex mutex;
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    return *names.emplace(file).first;
}

/// Builds `Data` straight from the parser's events, which is several times faster than the library's own tree.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(std::string_view file) : file(file) {
        root.file = file;
        root.line = 1;
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The parser counts lines from 0, hence the + 1 here and elsewhere.
        if (documents++ > 0) throw ContentError(file, mark.line + 1, "unexpected text after the end of the content");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Make(Data::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // `Add` records a list or map under its anchor only once it is closed, so an alias inside
        // it finds no entry yet.
        if (!anchors.contains(anchor)) throw ContentError(file, mark.line + 1, "an alias stands inside its own anchor");
        // Each alias copies the whole subtree, and aliases of aliases multiply. An anchored list
        // of three scalars has size 4, so two aliases to it add 8. The limit is tested before the
        // copy is made.
        aliasedSize += SizeOf(anchors[anchor]);
        if (aliasedSize > kMostAliased) throw ContentError(file, mark.line + 1, "the aliases add up to too much");
        Add(anchors[anchor], YAML::NullAnchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Data scalar = Make(Data::Kind::Scalar, mark);
        scalar.text = text;
        Add(std::move(scalar), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        // The new list stays on the stack and reaches its parent only in `Close`.
        open.push_back({Make(Data::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(Data::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data root;

private:
    static constexpr std::size_t kMostAliased = 1'000'000;

    struct Container {
        Data data;
        YAML::anchor_t anchor;
        // For a map, true between a key and its value.
        bool awaitsValue = false;
    };

    static std::size_t SizeOf(const Data& data) {
        std::size_t size = 1;
        for (const Data& item : data.items) size += SizeOf(item);
        return size;
    }

    Data Make(Data::Kind kind, const YAML::Mark& mark) const { return {kind, mark.line + 1, file}; }

    void Close() {
        // Must leave the stack before `Add`, which puts the value into whatever is then on top.
        Container closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.data), closed.anchor);
    }

    // Puts a finished value where it belongs: the root, the open list, or the open map. A map's
    // keys and values arrive in turn: for `size: 3`, "size" appends an entry holding only the key
    // and sets `awaitsValue`, then "3" replaces that entry, takes over its key and clears the
    // flag.
    void Add(Data data, YAML::anchor_t anchor) {
        // Copied before `data` is moved from below.
        if (anchor != YAML::NullAnchor) anchors[anchor] = data;
        if (open.empty()) {
            root = std::move(data);
            return;
        }
        Container& container = open.back();
        std::vector<Data>& items = container.data.items;
        if (container.data.IsList()) {
            items.push_back(std::move(data));
        } else if (std::exchange(container.awaitsValue, !container.awaitsValue)) {
            data.key = std::move(items.back().key);
            // The value takes the line of its key, so a fault in a nested map is reported where
            // the key stands.
            data.line = items.back().line;
            items.back() = std::move(data);
        } else {
            // `AsText` also refuses a list, a map or null as a key.
            if (container.data.Find(data.AsText()))
                throw ContentError(data, fmt::format("'{}' is given twice", data.text));
            items.push_back({.line = data.line, .key = std::move(data.text)});
        }
    }

    std::string_view file;
    std::vector<Container> open;
    std::map<YAML::anchor_t, Data> anchors;
    std::size_t aliasedSize = 0;
    int documents = 0;
};

[[noreturn]] void ThrowExpected(const Data& data, std::string_view wanted) {
    // In the order of `Data::Kind`. The scalar's slot is empty because its text is quoted instead.
    constexpr std::string_view kKinds[] = {"nothing", "", "a list", "a map"};
    const std::string found =
        data.IsScalar() ? fmt::format("'{}'", data.text) : std::string(kKinds[static_cast<int>(data.kind)]);
    // Gives, for example, "expected a whole number for 'size', found 'big'".
    const std::string subject = data.key.empty() ? "" : fmt::format(" for '{}'", data.key);
    throw ContentError(data, fmt::format("expected {}{}, found {}", wanted, subject, found));
}

template <class Number>
Number ParseNumber(const Data& data, std::string_view wanted) {
    Number number{};
    const char* end = data.text.data() + data.text.size();
    const auto [stop, error] = std::from_chars(data.text.data(), end, number);
    // The whole text must be used up: as an int, "12px" stops at 'p' and "3.5" at the dot, and
    // both are refused. So are empty text, values out of range and "nan", which `from_chars`
    // accepts for a float.
    if (!data.IsScalar() || error != std::errc() || stop != end || std::isnan(number)) ThrowExpected(data, wanted);
    return number;
}

}  // namespace

ContentError::ContentError(const Data& where, std::string_view problem)
    : ContentError(where.file, where.line, problem) {}

ContentError::ContentError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, problem)
                                  : fmt::format("{}: {}", file, problem)) {}

// The innermost place wins, since a `ContentError` passes through unchanged. Its handler must come
// first because it is itself a `std::exception`.
void ContentError::At(const Data& where, FunctionRef<void()> action) {
    try {
        action();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& failure) {
        throw ContentError(where, failure.what());
    }
}

Data Data::Parse(std::string_view yaml, std::string_view file) {
    std::istringstream stream{std::string(yaml)};
    Builder builder(Intern(file));
    try {
        YAML::Parser parser(stream);
        // Goes on after the first document so that a second one reaches `OnDocumentStart` and is
        // refused. A `ContentError` from the builder is no `YAML::Exception` and passes the
        // handler below untouched.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& failure) {
        throw ContentError(file, failure.mark.line + 1, failure.msg);
    }
    return std::move(builder.root);
}

bool Data::AsBool() const {
    // Only these two spellings count; "yes" and "True" are refused. A list, map or null has empty
    // text and fails as well.
    if (text != "true" && text != "false") ThrowExpected(*this, "true or false");
    return text == "true";
}

int Data::AsInt() const {
    return ParseNumber<int>(*this, "a whole number");
}

float Data::AsFloat() const {
    return ParseNumber<float>(*this, "a number");
}

const std::string& Data::AsText() const {
    if (!IsScalar()) ThrowExpected(*this, "a text");
    return text;
}

const std::vector<Data>& Data::AsList() const {
    if (!IsList() && !IsNull()) ThrowExpected(*this, "a list");
    return items;
}

const std::vector<Data>& Data::AsMap() const {
    if (!IsMap() && !IsNull()) ThrowExpected(*this, "a map");
    return items;
}

// A null value has no entries and gives a null pointer, but a scalar or a list throws. The result
// points into `items` and lasts only as long as they stay unchanged.
const Data* Data::Find(std::string_view entryKey) const {
    const auto found = std::ranges::find(AsMap(), entryKey, &Data::key);
    return found == items.end() ? nullptr : &*found;
}

const Data& Data::Require(std::string_view entryKey) const {
    const Data* entry = Find(entryKey);
    // The missing entry has no line, so the error names that of the map around it.
    if (!entry) throw ContentError(*this, fmt::format("'{}' is missing", entryKey));
    return *entry;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Data& entry : AsMap()) {
        if (std::ranges::find(keys, entry.key) == keys.end())
            throw ContentError(entry, fmt::format("unknown key '{}'", entry.key));
    }
}

}  // namespace engine
