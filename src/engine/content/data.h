#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/function_ref.h"

namespace engine {

/// A piece of a content file that knows where it stands. The accessors throw a `ContentError` for the wrong kind.
struct Data {
    enum class Kind { Null, Scalar, List, Map };

    /// Parses YAML; safe on any thread.
    static Data Parse(std::string_view yaml, std::string_view file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// Null counts as empty.
    const std::vector<Data>& AsList() const;
    /// The entries in the file's order, each with its `key`. Null counts as empty.
    const std::vector<Data>& AsMap() const;

    /// A map's entry, or null.
    const Data* Find(std::string_view entryKey) const;
    const Data& Require(std::string_view entryKey) const;
    /// Throws for any other key, so that a slip is never silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::string_view file;  ///< Lasts as long as the process.
    std::string key;
    std::string text;
    std::vector<Data> items;
};

/// A fault in a content file. Its text begins with the file and, where there is one, the line.
class ContentError : public std::runtime_error {
public:
    /// Runs `action`, giving this place to any failure that knows none.
    static void At(const Data& where, FunctionRef<void()> action);

    ContentError(const Data& where, std::string_view problem);
    /// A line of 0 is left out.
    ContentError(std::string_view file, int line, std::string_view problem);
};

}  // namespace engine
