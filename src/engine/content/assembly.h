#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/data.h"
#include "engine/scene/component.h"

namespace engine {

/// Builds detached nodes from a scene or template file in two rounds: first the nodes and components, then their
/// fields, which may refer to any of them. A fault costs only the node, component or field that it is in, and is
/// logged.
class Assembly {
public:
    /// Throws only when the file itself cannot be read.
    static List<Ref<Node>> BuildScene(std::string_view file);
    /// The first round for a template.
    Ref<Node> BuildTemplate(std::string_view file);
    /// The second round.
    void ReadFields();

    /// Parses a file and the templates it includes, ahead of their use. Safe on any thread.
    static void Preload(std::string_view file);
    /// The component that content calls "Type" or "Type#2", or null.
    static Component* FindComponent(const Node& node, std::string_view key);

private:
    /// What one file says about one component.
    struct Settings {
        Ref<Component> component;
        const Data* fields;
        Ref<Node> fileRoot;
    };

    void AddNodes(const Data& list, const Ref<Node>& parent, const Ref<Node>& fileRoot);
    void AddNode(const Data& data, const Ref<Node>& parent, const Ref<Node>& fileRoot,
                 const List<Ref<Node>>& inherited);
    Node& NewNode(const Ref<Node>& parent);
    void Apply(const Data& data, Node& node, const Ref<Node>& fileRoot);
    void ApplyTemplate(const Data& where, const std::string& file, Node& node);
    void ApplyComponent(const Data& entry, Node& node, const Ref<Node>& fileRoot);

    List<Ref<Node>> roots;
    std::vector<Settings> settings;
    std::vector<std::shared_ptr<const Data>> documents;
    List<std::string> including;
};

}  // namespace engine
