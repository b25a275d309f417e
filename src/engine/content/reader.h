#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/content/data.h"
#include "engine/content/type_info.h"
#include "engine/content/value_type.h"

namespace engine {

class Node;

/// Turns content into values, resolving references from where it stands.
///
/// A class with a form of its own in content has a member `void Read(const Data&, Reader&)` that throws a
/// `ContentError` for what it does not understand. It is cloned by its `Describe` if it has one, else by assignment.
class Reader {
public:
    /// For an asset.
    Reader() = default;
    /// For a component on `node`. `fileRoot` is the root of the template that the text stands in, if any.
    Reader(Node& node, Node* fileRoot, std::span<const Ref<Node>> roots)
        : node(&node), fileRoot(fileRoot), roots(roots) {}

    template <class T>
    void Read(const Data& data, T& target) {
        ValueTypeOf<T>().Read(data, &target, *this);
    }
    template <class T>
    T Read(const Data& data) {
        T target{};
        Read(data, target);
        return target;
    }
    /// Leaves `target` alone when the map lacks the key.
    template <class T>
    void ReadIfThere(const Data& map, std::string_view key, T& target) {
        if (const Data* entry = map.Find(key)) Read(*entry, target);
    }
    Value ReadValue(const Data& data, const ValueType& type);

    /// Reads each entry of a map into the field of that name. A bad entry is logged and the rest are still read.
    void ReadFields(const Data& map, Instance instance, std::initializer_list<std::string_view> skippedKeys = {});
    /// Reads one entry, or logs why not.
    void ReadField(const Data& entry, Instance instance);

    RefBase ReadRef(const Data& data, const RefType& type);
    Binding ReadBinding(const Data& data, std::span<const ValueType* const> eventArguments);

    /// Whether the entry being read has a key ending in `+`, which adds to a list or event in place of replacing it.
    bool TakeAppending() { return std::exchange(appending, false); }

private:
    Node& FindNode(const Data& where, std::string_view path) const;
    Ref<Node> Follow(Node* start, std::string_view path) const;
    Node& FindUnique(const Data& where, std::string_view name) const;
    Object& FindTarget(const Data& where, std::string_view text);
    void BindConstants(Binding& binding, const TypeInfo& type, std::string_view name, const Data& with);

    Node* node = nullptr;
    Node* fileRoot = nullptr;
    std::span<const Ref<Node>> roots;
    bool appending = false;
};

}  // namespace engine
