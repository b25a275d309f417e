/*
 * Turns the Data trees of scene and template files into nodes. AddNodes, AddNode and Apply call
 * one another down the tree, and ApplyTemplate enters an included file the same way, so its
 * entries take effect before those of the file that includes it. Components are created on the
 * way, but their fields are only queued in settings, in that same order, for ReadFields. The queue
 * holds plain pointers into the trees, which documents keeps alive, so the Assembly must last
 * until the fields are read.
 */
#include "engine/content/assembly.h"

#include <fmt/core.h>

#include <charconv>
#include <map>
#include <set>

#include "engine/content/content_check.h"
#include "engine/content/documents.h"
#include "engine/content/files.h"
#include "engine/content/reader.h"
#include "engine/content/type.h"
#include "engine/scene/layers.h"

namespace engine {
namespace {

// The templates folder wins over the content root when both hold the file.
std::string TemplateFile(const Data& from) {
    for (std::string_view folder : {"templates/", ""}) {
        std::string file = fmt::format("{}{}.yaml", folder, from.AsText());
        if (Documents::Exists(file)) return file;
    }
    throw ContentError(from, fmt::format("there is no template '{}'", from.text));
}

void PreloadIncluded(const Data& data, std::set<std::string>& seen) {
    // A name already seen is not followed again, which ends a cycle: if A includes B and B
    // includes A, the second mention of B stops the walk.
    if (data.key == "from" && data.IsScalar() && seen.insert(data.text).second) {
        PreloadIncluded(*Documents::Get(TemplateFile(data)), seen);
    }
    for (const Data& item : data.items) {
        // Below components, a key called "from" is a field and includes no template.
        if (item.key != "components") PreloadIncluded(item, seen);
    }
}

/// "Timer#2" gives ("Timer", 2); a number that cannot be read gives 0.
std::pair<std::string_view, int> SplitComponentKey(std::string_view key) {
    const std::size_t hash = key.find('#');
    if (hash == key.npos) return {key, 1};
    int ordinal = 0;
    std::from_chars(key.data() + hash + 1, key.data() + key.size(), ordinal);
    return {key.substr(0, hash), ordinal};
}

void ApplySetting(const Data& entry, Node& node) {
    // Starts from the given value, so whatever the reader does not set keeps it.
    const auto readOver = [&](Vec3 value) {
        Reader().Read(entry, value);
        return value;
    };
    if (entry.key == "position") {
        node.SetLocalPosition(readOver(node.LocalPosition()));
    } else if (entry.key == "rotation") {
        // A single number turns about z: 90 gives (0, 0, 90).
        node.SetLocalAngles(entry.IsList() ? readOver({}) : Vec3(0, 0, entry.AsFloat()));
    } else if (entry.key == "scale") {
        // A single number scales x and y alone: 2 gives (2, 2, 1).
        node.SetLocalScale(entry.IsList() ? readOver(Vec3(1)) : Vec3(Vec2(entry.AsFloat()), 1));
    } else if (entry.key == "active") {
        node.SetActive(entry.AsBool());
    } else if (entry.key == "tag") {
        node.tag = entry.AsText();
    } else if (entry.key == "layer") {
        // The children that a template gave it follow, unless they chose a layer of their own.
        const int layer = ReadLayer(entry);
        // The old layer is copied before the walk, because the walk changes the node's own layer
        // as well.
        node.Walk(Search::All, [&, old = node.Layer()](Node& each) {
            if (each.Layer() == old) each.SetLayer(layer);
            return true;
        });
    } else {
        throw ContentError(entry, fmt::format("a node has no '{}'", entry.key));
    }
}

// Keys that AddNode and Apply handle themselves; any other key of a node goes to ApplySetting.
bool IsStructural(std::string_view key) {
    return key == "name" || key == "from" || key == "components" || key == "children" || key == "copies";
}

}  // namespace

List<Ref<Node>> Assembly::BuildScene(std::string_view file) {
    Assembly assembly;
    const Data& scene = *assembly.documents.emplace_back(Documents::Get(file));
    if (scene.IsNull()) throw ContentError(scene, "the scene is empty");
    assembly.AddNodes(scene, {}, {});
    assembly.ReadFields();
    return assembly.roots;
}

Ref<Node> Assembly::BuildTemplate(std::string_view file) {
    const Data& document = *documents.emplace_back(Documents::Get(file));
    Node& root = NewNode({});
    // If the template fails here, the caller still gets the root, as far as it was built.
    Guarded(nullptr, [&] { ApplyTemplate(document, std::string(file), root); });
    return root;
}

void Assembly::Preload(std::string_view file) {
    try {
        std::set<std::string> seen;
        PreloadIncluded(*Documents::Get(file), seen);
    } catch (const ContentError&) {
        // The build meets the same fault, on the thread that may log it.
    }
}

Component* Assembly::FindComponent(const Node& node, std::string_view key) {
    auto [typeName, ordinal] = SplitComponentKey(key);
    for (const Ref<Component>& component : node.Components()) {
        // Counts down over components of exactly this type: for "Timer#2" the first Timer leaves 1
        // and the second 0, which matches. An ordinal of 0 goes negative and matches nothing.
        if (component->GetType().Name() == typeName && --ordinal == 0) return component.Get();
    }
    return nullptr;
}

Node& Assembly::NewNode(const Ref<Node>& parent) {
    if (!parent) return *roots.emplace_back(Node::CreateDetached({}));
    Node& node = *Node::Create({}, parent);
    // Apply sets a node's layer before it adds the children, so they start out on the new one.
    node.SetLayer(parent->Layer());
    return node;
}

void Assembly::AddNodes(const Data& list, const Ref<Node>& parent, const Ref<Node>& fileRoot) {
    // A copy taken before this list adds anything. Two entries with the same new name therefore
    // make two nodes, instead of the second changing the first.
    const List<Ref<Node>> inherited = parent ? parent->Children() : List<Ref<Node>>();
    // Only the top level of a file may be a single node without a list around it.
    for (const Data& data : list.IsMap() && !parent ? std::span(&list, 1) : std::span(list.AsList())) {
        Guarded(nullptr, [&] { AddNode(data, parent, fileRoot, inherited); });
    }
}

void Assembly::AddNode(const Data& data, const Ref<Node>& parent, const Ref<Node>& fileRoot,
                       const List<Ref<Node>>& inherited) {
    if (!data.IsMap()) throw ContentError(data, "expected a node");
    const Data* name = data.Find("name");
    const Data* remove = data.Find("remove");
    const bool isPath = name && name->AsText().find('/') != std::string::npos;
    const Ref<Node> existing = name && parent && !name->text.empty() ? parent->Find(name->text) : nullptr;

    // A plain name changes only a child that was there before this list, while a path may reach
    // any node further down.
    if (existing && (isPath || inherited.Contains(existing))) {
        if (existing == parent || !existing->IsInside(*parent))
            throw ContentError(*name, "a child's path must lead down");
        if (remove && remove->AsBool()) return DestroyNow(existing);
        if (data.Find("from") || data.Find("copies")) {
            throw ContentError(
                data, fmt::format("the template already has a '{}': remove it, or pick another name", name->text));
        }
        return Apply(data, *existing, fileRoot);
    }
    // Both forms speak of a node that must already exist, so they never create one.
    if (isPath || remove) throw ContentError(data, fmt::format("the template has no '{}'", name ? name->text : ""));

    const auto build = [&]() -> Node& {
        Node& node = NewNode(parent);
        Apply(data, node, fileRoot);
        // Comes after Apply, since ApplyTemplate names the node too and this entry's own name has
        // to win.
        if (name) node.SetName(name->text);
        return node;
    };
    const Data* copies = data.Find("copies");
    if (!copies) return void(build());
    for (const Data& copy : copies->AsList()) {
        // Each item gets a node built anew from the shared data, then its own changes on top: a
        // list is a position, a map is applied like a further entry.
        Node& node = build();
        if (copy.IsList()) {
            Vec3 position = node.LocalPosition();
            Reader().Read(copy, position);
            node.SetLocalPosition(position);
        } else {
            Apply(copy, node, fileRoot);
            if (const Data* ownName = copy.Find("name")) node.SetName(ownName->AsText());
        }
    }
}

void Assembly::Apply(const Data& data, Node& node, const Ref<Node>& fileRoot) {
    // The template goes first, so that the settings, components and children below can change what
    // it made.
    if (const Data* from = data.Find("from")) ApplyTemplate(*from, TemplateFile(*from), node);
    for (const Data& entry : data.AsMap()) {
        if (!IsStructural(entry.key)) Guarded(nullptr, [&] { ApplySetting(entry, node); });
    }
    if (const Data* components = data.Find("components")) {
        for (const Data& entry : components->AsMap()) Guarded(nullptr, [&] { ApplyComponent(entry, node, fileRoot); });
    }
    if (const Data* children = data.Find("children")) AddNodes(*children, node, fileRoot);
}

void Assembly::ApplyTemplate(const Data& where, const std::string& file, Node& node) {
    // Holds only the files being applied right now, so a template may be used twice side by side
    // but not within itself.
    if (including.Contains(file)) throw ContentError(where, fmt::format("{} includes itself", file));
    const Data& root = *documents.emplace_back(Documents::Get(file));
    if (!root.IsMap() || root.Find("copies")) throw ContentError(root, "a template is one node");

    including.push_back(file);
    // The node is its own file root for everything the template says. Guarded also catches a
    // failure, so the pop below is reached.
    Guarded(nullptr, [&] { Apply(root, node, node); });
    including.pop_back();
    const Data* name = root.Find("name");
    // Without a name of its own, "templates/Coin.yaml" gives "Coin".
    node.SetName(name ? name->AsText() : std::filesystem::path(file).stem().string());
}

void Assembly::ApplyComponent(const Data& entry, Node& node, const Ref<Node>& fileRoot) {
    Component* component = FindComponent(node, entry.key);
    if (entry.text == "remove") {
        if (!component) throw ContentError(entry, fmt::format("the template has no {} to remove", entry.key));
        return DestroyNow(*component);
    }
    if (!component) {
        const std::string_view typeName = SplitComponentKey(entry.key).first;
        const TypeInfo* type = TypeInfo::Find(typeName);
        if (!type || !type->Is(TypeOf<Component>()) || !type->CanCreate()) {
            throw ContentError(entry, fmt::format("unknown component type '{}'", typeName));
        }
        component = &node.Add(*type);
        // On a node with one Timer, "Timer#3" adds the second, which the look-up for a third does
        // not find, so the entry is refused.
        if (FindComponent(node, entry.key) != component)
            throw ContentError(entry, "components of a type count up from 1");
    }
    entry.AsMap();
    settings.push_back({component, &entry, fileRoot});
}

void Assembly::ReadFields() {
    // A value that a later file replaces is never read: it may well name something that was removed.
    std::map<std::pair<Object*, std::string_view>, const Data*> lastWord;
    for (const Settings& each : settings) {
        // Later files come later in settings and overwrite the pointer: if a template says speed 1
        // and the scene speed 2, only the scene's entry is left and the template's is skipped
        // below.
        for (const Data& entry : each.fields->items) lastWord[{each.component.Target(), entry.key}] = &entry;
    }
    for (const Settings& each : settings) {
        // The component was removed after this was queued. All such entries share the null key in
        // lastWord, which does no harm as they are never looked up.
        if (!each.component) continue;
        Reader reader(each.component->GetNode(), each.fileRoot.Get(), roots);
        for (const Data& entry : each.fields->items) {
            const bool replaced = lastWord[{each.component.Target(), entry.key}] != &entry;
            // Maps and keys ending in '+' are read from each file in turn, even when a later one
            // has the same key.
            if (!replaced || entry.IsMap() || entry.key.ends_with('+')) reader.ReadField(entry, *each.component);
        }
        ContentCheck::Note(*each.component, *each.fields);
    }
}

}  // namespace engine
