/*
 * Clones an asset, or a node with everything below it. For nodes, SubtreeCopy first builds twins
 * of all nodes and components, then copies the component fields and turns references within the
 * subtree towards the twins. CloneObject then puts the copy in its place and switches it on last.
 * Cloning a component clones its whole node and returns the component's twin.
 */
#include <unordered_map>

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// Copies a subtree in two rounds, since a field may name any object in it.
class SubtreeCopy {
public:
    explicit SubtreeCopy(Node& original) {
        CopyStructure(original, {});
        for (Component* component : originals) CopyFields(*component);
    }

    // Only for objects of the copied subtree; others make the lookup throw.
    Object& TwinOf(Object& original) const { return *twins.at(&original); }

private:
    void CopyStructure(Node& original, const Ref<Node>& parent) {
        // The top node starts detached, out of any scene until CloneObject places it. Children are
        // created straight under their parent's twin.
        Node& twin = parent ? *Node::Create(original.Name(), parent) : *Node::CreateDetached(original.Name());
        twins[&original] = &twin;
        twin.tag = original.tag;
        twin.SetLayer(original.Layer());
        twin.SetActive(original.IsSwitchedOn());
        twin.SetLocalPosition(original.LocalPosition());
        twin.SetLocalAngles(original.LocalAngles());
        twin.SetLocalScale(original.LocalScale());
        for (const Ref<Component>& component : original.Components()) {
            twins[component.Get()] = &twin.Add(component->GetType());
            originals.push_back(component.Get());
        }
        for (const Ref<Node>& child : original.Children()) CopyStructure(*child, twin);
    }

    void CopyFields(Component& original) const {
        // A reference to a child of the original ends up at the child's twin. One that is empty or
        // leads outside the subtree is not in the map and stays as it is.
        const auto remap = [&](RefBase& reference) {
            const auto twin = twins.find(reference.Target());
            if (twin != twins.end()) reference = *twin->second;
        };
        Guarded(&original, [&] {
            original.GetType().CopyFields(Instance(TwinOf(original)).address, Instance(original).address, remap);
        });
    }

    std::unordered_map<Object*, Object*> twins;
    std::vector<Component*> originals;
};

Asset& CloneAsset(Asset& original) {
    Asset& twin = Assets::Create(original.GetType(), original.Name());
    // References are left alone, so the twin shares whatever the original refers to. The fields
    // must be filled before OnLoaded runs.
    original.GetType().CopyFields(Instance(twin).address, Instance(original).address, [](RefBase&) {});
    twin.OnLoaded();
    return twin;
}

}  // namespace

Object& CloneObject(Object& original, const Placement& placement) {
    if (auto* asset = dynamic_cast<Asset*>(&original)) return CloneAsset(*asset);

    const auto* component = dynamic_cast<Component*>(&original);
    // Anything that is neither asset, component nor node fails this cast and throws.
    Node& originalRoot = component ? component->GetNode() : dynamic_cast<Node&>(original);
    const SubtreeCopy copy(originalRoot);
    auto& root = static_cast<Node&>(copy.TwinOf(originalRoot));

    // It must be in its place before it wakes.
    root.SetActive(false);
    // The parent comes first because the position and rotation below are set in the world, not
    // relative to it. If they are not given, the copied local placement stays.
    if (placement.parent) {
        root.SetParent(placement.parent, Keep::Local);
    } else {
        Node::Enter(Scenes::Main(), std::array{Ref<Node>(root)});
    }
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    // Restores the original's own switch, so a copy of a switched-off node stays off.
    root.SetActive(originalRoot.IsSwitchedOn());
    return copy.TwinOf(original);
}

}  // namespace engine
