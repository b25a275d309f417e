/*
 * Turns parsed content into typed values and live references. ReadFields hands its entries one by
 * one to ReadField, which finds the described field and lets the field's type read the data with
 * this reader at hand. ReadRef and ReadBinding both go through FindTarget, which tells node paths
 * from asset paths and may then pick one component. Problems are thrown as ContentError; ReadField
 * is where they stop, so one bad entry does not end its map.
 */
#include "engine/content/reader.h"

#include <fmt/core.h>

#include "engine/content/assembly.h"
#include "engine/content/asset_loader.h"
#include "engine/content/type.h"

namespace engine {
namespace {

// Only the first character decides: "./Door", "/Hall" and "$Door" are node paths, while
// "art/door.svg" is an asset because its slash comes later. Text starting with ".#" goes to the
// asset loader, and so does empty text.
bool IsNodePath(std::string_view text) {
    return text.find_first_of("./$") == 0 && !text.starts_with(".#");
}

/// Splits at the first `separator`, which belongs to neither half.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
    // Without a separator `at` is npos, so the first half is the whole text and the second is
    // empty: "Door" and "Door/" give the same halves.
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? std::string_view() : text.substr(at + 1)};
}

// An event may pass more than the operation takes, and the surplus is ignored: an event of (float,
// bool) fits an operation of (float) or of none. An argument whose type is null fits no parameter.
bool CanForward(const OperationInfo& operation, std::span<const ValueType* const> arguments) {
    const auto fits = [](const ValueType* parameter, const ValueType* argument) {
        return argument && Value::Converts(argument->kind, parameter->kind);
    };
    const auto& parameters = operation.parameters;
    return parameters.size() <= arguments.size() &&
           std::equal(parameters.begin(), parameters.end(), arguments.begin(), fits);
}

// The object itself is preferred to its components, and among those the first match wins. Anything
// that is not a node can only match as itself.
Object* FindOfType(Object& target, const TypeInfo& type) {
    if (target.GetType().Is(type)) return &target;
    if (const auto* node = dynamic_cast<Node*>(&target)) {
        for (const Ref<Component>& component : node->Components()) {
            if (component->GetType().Is(type)) return component.Get();
        }
    }
    return nullptr;
}

}  // namespace

Value Reader::ReadValue(const Data& data, const ValueType& type) {
    Value result;
    // Reading starts from the type's default, so whatever `data` leaves unsaid keeps that default.
    // The result is taken inside the callback, where the scratch value is at hand.
    type.WithDefault([&](void* value) {
        type.Read(data, value, *this);
        result = type.ToValue(value);
    });
    return result;
}

void Reader::ReadFields(const Data& map, Instance instance, std::initializer_list<std::string_view> skippedKeys) {
    for (const Data& entry : map.AsMap()) {
        if (std::ranges::find(skippedKeys, entry.key) == skippedKeys.end()) ReadField(entry, instance);
    }
}

void Reader::ReadField(const Data& entry, Instance instance) {
    Guarded(nullptr, [&] {
        const bool appends = entry.key.ends_with('+');
        // `appends` counts as 1 in the subtraction, so "tags+" names the field "tags" and "tags"
        // stays whole.
        const std::string_view name(entry.key.data(), entry.key.size() - appends);
        const FieldInfo* field = instance.type->FindField(name);
        if (!field) throw ContentError(entry, fmt::format("{} has no field '{}'", instance.type->Name(), name));
        // Set only once the field is known. A list or event type takes the flag with
        // TakeAppending, which also clears it; if it is still set after the edit, the type had no
        // use for the `+`.
        appending = appends;
        ContentError::At(entry,
                         [&] { field->Edit(instance, [&](void* value) { field->type->Read(entry, value, *this); }); });
        if (TakeAppending()) throw ContentError(entry, fmt::format("'{}' is no list to add to", name));
    });
    // A throw above can leave the flag set, and the next entry would then be read as an addition.
    appending = false;
}

Node& Reader::FindUnique(const Data& where, std::string_view name) const {
    List<Node*> found;
    const auto search = [&](Node& scope) {
        scope.Walk(Search::All, [&](Node& each) {
            if (each.Name() == name) found.push_back(&each);
            return true;
        });
    };
    // Searches outward from the template's root, one ancestor at a time, and stops at the first
    // scope with a match. A name inside the template thus wins over the same name outside it, but
    // two matches in one scope are an error.
    for (Node* scope = fileRoot; scope && found.empty(); scope = scope->Parent().Get()) search(*scope);
    if (found.empty()) {
        for (const Ref<Node>& root : roots) search(*root);
    }
    if (found.size() != 1) throw ContentError(where, fmt::format("{} nodes are named '{}'", found.size(), name));
    return *found.front();
}

// A null `start` stands for the scene itself, whose children are its roots.
Ref<Node> Reader::Follow(Node* start, std::string_view path) const {
    // Takes one step per call. Going ".." from a root node leads to the null start, so "../Door"
    // from there looks for "Door" among the roots. A path that ends at the scene itself yields
    // nothing, as the scene is no node.
    if (path.empty()) return start;
    const auto [step, rest] = Split(path, '/');
    if (start && step == "..") return Follow(start->Parent().Get(), rest);
    Ref<Node> next;
    if (start) {
        next = start->Find(step);
    } else if (const auto root = std::ranges::find(roots, step, &Node::Name); root != roots.end()) {
        next = *root;
    }
    return next ? Follow(next.Get(), rest) : nullptr;
}

// `path` must not be empty, since its first character chooses the form. "$Door/Handle" finds the
// one node named "Door" and looks for "Handle" from it. A path with a leading dot is followed from
// the current node, and a leading slash starts at the template's root, or at the scene's roots
// when there is no template.
Node& Reader::FindNode(const Data& where, std::string_view path) const {
    if (!node) throw ContentError(where, "an asset cannot refer to a node");
    const auto [first, rest] = Split(path.substr(1), '/');
    Ref<Node> found;
    if (path[0] == '$') {
        found = FindUnique(where, first).Find(rest);
    } else if (path[0] == '.') {
        found = Follow(node, path);
    } else {
        found = Follow(fileRoot, path.substr(1));
    }
    if (!found) throw ContentError(where, fmt::format("there is no node at '{}' from '{}'", path, node->Label()));
    return *found;
}

Object& Reader::FindTarget(const Data& where, std::string_view text) {
    // In "$Door:Lock" the part after the colon selects a component of the node found. A selector
    // on an asset always fails, because only a node has components.
    const auto [path, selector] = Split(text, ':');
    Object* target = nullptr;
    if (IsNodePath(path)) {
        target = &FindNode(where, path);
    } else {
        ContentError::At(where, [&, path = path] { target = &AssetLoader::Load(path, where.file); });
    }
    if (selector.empty()) return *target;

    auto* owner = dynamic_cast<Node*>(target);
    Component* component = owner ? Assembly::FindComponent(*owner, selector) : nullptr;
    if (!component) throw ContentError(where, fmt::format("'{}' has no {}", target->Label(), selector));
    return *component;
}

RefBase Reader::ReadRef(const Data& data, const RefType& type) {
    if (data.IsNull()) return {};
    Object& target = data.IsMap() ? AssetLoader::LoadInline(data, *this) : FindTarget(data, data.AsText());
    if (Object* picked = type.Pick(target)) return *picked;
    throw ContentError(data, fmt::format("'{}' is no {} and has none", target.Label(), TypeInfo::NameOf(type.target)));
}

Binding Reader::ReadBinding(const Data& data, std::span<const ValueType* const> eventArguments) {
    data.AllowOnly({"target", "call", "with"});
    const Data& call = data.Require("call");
    const auto [typeName, name] = Split(call.AsText(), '.');
    const TypeInfo* type = TypeInfo::Find(typeName);
    if (!type) throw ContentError(call, fmt::format("unknown type '{}'; a call reads Type.Operation", typeName));
    // Accepts every overload, just to tell a misspelt name from arguments that do not fit.
    if (!type->FindOperation(name, [](const OperationInfo&) { return true; })) {
        throw ContentError(call, fmt::format("{} has no operation '{}'", typeName, name));
    }

    Binding binding;
    if (const Data* with = data.Find("with")) {
        BindConstants(binding, *type, name, *with);
    } else {
        // No constants are stored on this path: the event's own arguments must fit, and the
        // longest overload that they can fill wins.
        binding.operation =
            type->FindOperation(name, [&](const OperationInfo& each) { return CanForward(each, eventArguments); });
        if (!binding.operation)
            throw ContentError(call, fmt::format("{} needs arguments: give them as 'with'", call.text));
    }

    const Data* targetPath = data.Find("target");
    // A static operation needs no receiver. If a target is given all the same, it must exist and
    // have the type. Otherwise a missing target means the node being read.
    if (binding.operation->isStatic && !targetPath) return binding;
    Object& target = targetPath ? FindTarget(*targetPath, targetPath->AsText()) : FindNode(data, ".");
    const Object* receiver = FindOfType(target, *type);
    if (!receiver) throw ContentError(call, fmt::format("'{}' has no {}", target.Label(), typeName));
    binding.target = *receiver;
    return binding;
}

void Reader::BindConstants(Binding& binding, const TypeInfo& type, std::string_view name, const Data& with) {
    std::optional<ContentError> problem;
    // A list is first tried as the arguments, then as one vector or colour.
    const auto read = [&](const OperationInfo& operation) {
        const std::size_t count = operation.parameters.size();
        // With [1, 2, 3], three parameters get one number each, while a single parameter gets the
        // whole list. With [5], a single parameter gets the 5.
        const bool spread = with.IsList() && with.items.size() == count;
        if (!spread && count != 1) return false;
        try {
            // A candidate that failed halfway may have left constants behind.
            binding.constants.clear();
            for (std::size_t i = 0; i < count; ++i) {
                binding.constants.push_back(ReadValue(spread ? with.items[i] : with, *operation.parameters[i]));
            }
            return true;
        } catch (const ContentError& failure) {
            problem = failure;
            return false;
        }
    };
    binding.operation = type.FindOperation(name, read);
    if (!binding.operation)
        throw problem.value_or(ContentError(with, fmt::format("wrong number of arguments for '{}'", name)));
    // The search tries every overload, and each try overwrites the constants, so they may belong
    // to a later candidate than the one chosen. Reading once more restores the right ones.
    read(*binding.operation);
}

}  // namespace engine
