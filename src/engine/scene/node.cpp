/*
 * Builds and changes the tree of nodes and tells components what happened to them. Attach moves a
 * node between the child lists of parents and the root lists of scenes. The `active` flag is
 * derived from the node's switch, its parent and its scene: SpreadActivity recomputes it down the
 * subtree and collects the components concerned, and Settle then runs their callbacks. Since
 * callbacks may change the tree, loops that run them go by index or over collected references and
 * check each one again.
 */
#include "engine/scene/node.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/content/type.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "engine/scene/passes.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {
Static<unsigned> componentsMade;
}

RUVEK_REGISTER(Node);

unsigned Node::ComponentsAdded() {
    return *componentsMade;
}

void Node::Describe(Type<Node>& type) {
    type.Property("active", &Node::IsSwitchedOn, &Node::SetActive)
        .Property("position", &Node::LocalPosition, Overload<Vec3>(&Node::SetLocalPosition))
        .Property(
            "rotation", [](Node& node) { return node.LocalAngles().z; }, &Node::SetLocalAngle)
        .Property("angles", &Node::LocalAngles, &Node::SetLocalAngles)
        .Property("scale", &Node::LocalScale, &Node::SetLocalScale)
        .Property("layer", &Node::Layer, &Node::SetLayer)
        .Property("parent", &Node::Parent, [](Node& node, const Ref<Node>& parent) { node.SetParent(parent); })
        .Field("tag", &Node::tag)
        .Operation("SetActive", &Node::SetActive);
}

Ref<Node> Node::CreateDetached(std::string name) {
    auto& node = static_cast<Node&>(TypeOf<Node>().Create());
    node.name = std::move(name);
    return node;
}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    const Ref<Node> node = CreateDetached(std::move(name));
    // Attach uses the scene only when there is no parent.
    node->Attach(parent, &Scenes::Main());
    node->UpdateActivity();
    return node;
}

void Node::Enter(Scene& scene, std::span<const Ref<Node>> roots) {
    List<Ref<Component>> affected;
    for (const Ref<Node>& root : roots) {
        root->Attach({}, &scene);
        root->SpreadActivity(affected);
    }
    // Settling once for all roots lets the wake order hold across them, not just within each tree.
    Settle(affected);
}

std::string Node::Label() const {
    return parent ? fmt::format("{}/{}", parent->Label(), name) : name;
}

void Node::SetLayer(int newLayer) {
    if (newLayer < 0 || newLayer >= kLayerCount) throw std::out_of_range(fmt::format("there is no layer {}", newLayer));
    if (std::exchange(layer, newLayer) != newLayer) NotifyOwn(&Component::OnLayerChanged);
}

void Node::SetActive(bool on) {
    if (std::exchange(switchedOn, on) == on) return;
    UpdateActivity();
    if (parent) parent->NotifyOwn(&Component::OnChildrenChanged);
}

void Node::UpdateActivity() {
    List<Ref<Component>> affected;
    SpreadActivity(affected);
    Settle(affected);
}

// All the flags change before any callback runs, so that each callback sees a consistent tree.
void Node::SpreadActivity(List<Ref<Component>>& affected) {
    const bool on = switchedOn && !dying && (parent ? parent->active : scene != nullptr);
    // An unchanged flag here means unchanged flags below, so the walk can stop. Under an inactive
    // parent, flipping a child's switch gives false both times and affects no component.
    if (std::exchange(active, on) == on) return;
    affected.insert(affected.end(), components.begin(), components.end());
    for (const Ref<Node>& child : children) child->SpreadActivity(affected);
}

void Node::Settle(List<Ref<Component>>& affected) {
    if (affected.empty()) return;
    // The first component can speak for all, because one spread turns the nodes it collects the
    // same way.
    const bool on = affected.front()->GetNode().active;
    if (on) {
        std::ranges::sort(affected, [](const auto& a, const auto& b) { return Passes::Precedes(Hook::Wake, *a, *b); });
    } else {
        // Routines of the whole list stop before the first component is told. References are
        // tested in each pass, as an earlier callback may have destroyed a later component.
        for (const Ref<Component>& component : affected) {
            if (component) component->StopRoutines();
        }
    }
    for (const Ref<Component>& component : affected) {
        if (component) component->UpdateLiveness();
    }
    if (on) return;
    for (const Ref<Component>& component : affected) {
        Component* sleeper = component.Get();
        // A callback may have switched the node on again by now; then it gets no such notice.
        if (sleeper && !sleeper->GetNode().active) Guarded(sleeper, [&] { sleeper->OnDeactivated(); });
    }
}

void Node::NotifyOwn(void (Component::*notice)()) {
    // The count is read anew in each round because a notice may add or remove components.
    for (int i = 0; i < components.Count(); ++i) {
        Component* component = components[i].Get();
        if (component && component->IsLive()) Guarded(component, [&] { (component->*notice)(); });
    }
}

void Node::KeepAcrossScenes() {
    Node& root = Root();
    // The whole tree moves, not just this node. A detached root is left alone. `active` needs no
    // update, as the root has a scene before and after.
    if (root.scene && root.scene != &Scenes::Lasting()) root.Attach({}, &Scenes::Lasting());
}

std::string_view Node::SceneName() const {
    if (parent) return parent->SceneName();
    return scene ? std::string_view(scene->name) : std::string_view();
}

// Null for a detached root, which stands in no list.
List<Ref<Node>>* Node::Siblings() const {
    if (parent) return &parent->children;
    return scene ? &scene->roots : nullptr;
}

// The order matters: Siblings reads `parent` and `scene`, so the node has to leave its old list
// before they change and join the new one after. Notices come last, when the links are complete.
// `active` is not touched here; callers update it where it can change.
void Node::Attach(const Ref<Node>& newParent, Scene* newScene) {
    const Ref<Node> oldParent = parent;
    if (auto* siblings = Siblings()) siblings->Remove(this);
    parent = newParent;
    scene = parent ? nullptr : newScene;
    if (auto* siblings = Siblings()) siblings->push_back(this);
    Moved();
    if (oldParent) oldParent->NotifyOwn(&Component::OnChildrenChanged);
    if (parent) parent->NotifyOwn(&Component::OnChildrenChanged);
}

void Node::SetParent(const Ref<Node>& newParent, Keep keep) {
    if (newParent == parent || dying) return;
    // IsInside is true for the node itself, so this also refuses a node as its own parent. A cycle
    // would make Root and Label recurse without end.
    if (newParent && newParent->IsInside(*this))
        throw std::invalid_argument(fmt::format("'{}' cannot become its own descendant", name));

    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    // The scene is read before the move, so a node that loses its parent becomes a root of the
    // scene it was in.
    Attach(newParent, Root().scene);
    if (keep == Keep::World) {
        SetPosition(position);
        // Rotation goes before scale, because SetWorldScale measures along the node's current
        // axes.
        SetRotation(rotation);
        SetWorldScale(scale);
    }
    Walk(Search::Active, [](Node& node) {
        node.NotifyOwn(&Component::OnAncestryChanged);
        return true;
    });
    // The notices above ran with the old flags; only now does `active` follow the new parent.
    UpdateActivity();
}

void Node::SetIndexInParent(int index) {
    auto* siblings = Siblings();
    if (!siblings || !siblings->Remove(this)) return;
    // The index counts the siblings without this node: in A, B, C, moving A to 1 gives B, A, C,
    // and an index of 9 is clamped to 2, the end.
    siblings->insert(siblings->begin() + std::clamp(index, 0, siblings->Count()), this);
    if (parent) parent->NotifyOwn(&Component::OnChildrenChanged);
}

Node& Node::Root() {
    return parent ? parent->Root() : *this;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsInside(ancestor));
}

Ref<Node> Node::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // For "a/b" the step is "a" and the rest "b". For "b" alone the rest begins at min(2, 1) = 1
    // and is empty, which ends the recursion.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") return parent ? parent->Find(rest) : nullptr;
    for (const Ref<Node>& child : children) {
        // The first child of that name decides; later ones with the same name are not tried when
        // the rest of the path fails.
        if (child->name == step) return child->Find(rest);
    }
    return {};
}

bool Node::Walk(Search search, FunctionRef<bool(Node&)> visit) {
    if (!visit(*this)) return false;
    for (int i = 0; i < children.Count(); ++i) {
        Node& child = *children[i];
        // Tests the child's own switch, not `active`, so that an active search also works in a
        // detached tree. One false from `visit` ends the whole walk, not just this branch.
        if ((child.switchedOn || search == Search::All) && !child.Walk(search, visit)) return false;
    }
    return true;
}

Component& Node::Add(const TypeInfo& type) {
    if (!type.Is(TypeOf<Component>())) throw std::invalid_argument(fmt::format("{} is not a component", type.Name()));
    if (dying) throw std::logic_error(fmt::format("cannot add a {} to the destroyed '{}'", type.Name(), name));
    auto& component = static_cast<Component&>(type.Create());
    component.componentNode = this;
    component.componentSerial = ++*componentsMade;
    components.push_back(component);
    // Has to come before UpdateLiveness: the component may move the node as it wakes, and Moved
    // skips the components while this is zero.
    if (type.HearsMoves()) ++movesHeard;
    component.UpdateLiveness();
    return component;
}

bool Node::SendValues(std::string_view operation, std::span<const Value> arguments) {
    bool received = false;
    // `active` is tested again in each round, so the rest are not called once a handler has
    // switched the node off.
    for (int i = 0; i < components.Count() && active; ++i) {
        Component& component = *components[i];
        const OperationInfo* match = component.GetType().FindOperation(operation, arguments);
        if (match) Guarded(&component, [&] { match->Call(&component, arguments); });
        received |= match != nullptr;
    }
    return received;
}

void Node::TearDown() {
    if (std::exchange(dying, true)) return;
    // With `dying` set, the subtree turns inactive here, before the goodbyes.
    UpdateActivity();

    // The callbacks may move nodes out of the subtree, or into it; so look again until everyone has heard.
    for (bool more = true; more;) {
        more = false;
        for (const Ref<Component>& component : FindAllBelow<Component>(Search::All)) {
            // Skips what has been destroyed, is already dying, or was moved out of the subtree by
            // an earlier goodbye in this pass.
            if (!component || component->componentDying || !component->GetNode().IsInside(*this)) continue;
            component->SayGoodbye();
            more = true;
        }
    }
    if (!IsAlive()) return;  // A callback destroyed an ancestor.

    // RetireSubtree does not touch the list above, so the node has to leave it here.
    if (auto* siblings = Siblings()) siblings->Remove(this);
    if (parent) parent->NotifyOwn(&Component::OnChildrenChanged);
    RetireSubtree();
}

void Node::RetireSubtree() {
    // Stores the last world placement while the ancestors can still be read; children retire
    // before their parent does.
    Refresh();
    dying = true;
    scene = nullptr;
    // The lists are emptied before the loops, so nothing called from them can alter the list being
    // walked.
    for (const Ref<Node>& child : std::exchange(children, {})) child->RetireSubtree();
    for (const Ref<Component>& component : std::exchange(components, {})) component->Retire();
    movesHeard = 0;
    Retire();
}

}  // namespace engine
