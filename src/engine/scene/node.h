#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/function_ref.h"
#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/value.h"
#include "engine/math/vector.h"

namespace engine {

class Component;
class Node;
struct Scene;
template <class T>
class Type;
template <class T>
const TypeInfo& TypeOf();

/// Which placement stays the same when a node gets another parent.
enum class Keep { World, Local };
/// Whether a search goes into nodes that are switched off. It always looks at the node it starts from.
enum class Search { Active, All };

/// A thing in a scene: a name, a placement, children and components.
class Node final : public Object {
public:
    static void Describe(Type<Node>& type);

    /// Makes an active node at its parent's origin, or at the root of the main scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = {});

    /// Makes a node that is in no scene, and so stays inactive: the root of a template or of a tree being built.
    static Ref<Node> CreateDetached(std::string name);
    /// Puts detached roots into a scene and wakes them together.
    static void Enter(Scene& scene, std::span<const Ref<Node>> roots);
    /// How many components have been added to nodes so far. What was learnt of some nodes' components holds while
    /// this stands, unless it came from one that has gone since.
    static unsigned ComponentsAdded();

    const std::string& Name() const override { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the root down, joined by slashes.
    std::string Label() const override;

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    /// Whether this node and all its ancestors are switched on, in a scene. A template never is.
    bool IsActive() const { return active; }
    /// The node's own switch.
    bool IsSwitchedOn() const { return switchedOn; }
    /// Wakes, enables or disables the subtree's components inside this call.
    void SetActive(bool on);

    /// Lets this node's root outlive every scene.
    void KeepAcrossScenes();
    /// Empty for a template and for what is kept across scenes.
    std::string_view SceneName() const;

    // The tree.

    const Ref<Node>& Parent() const { return parent; }
    /// Also moves the subtree to the parent's scene.
    void SetParent(const Ref<Node>& newParent, Keep keep = Keep::World);
    /// Copy the list before a loop that adds, moves or at once destroys children.
    const List<Ref<Node>>& Children() const { return children; }
    /// The index is clamped.
    void SetIndexInParent(int index);
    Node& Root();
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// Follows a path of child names, `.` and `..`, active or not.
    Ref<Node> Find(std::string_view path);

    // Placement. The two-dimensional setters keep z. Angles are in degrees, anticlockwise about z.

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Vec2 Position2D() const { return Vec2(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, Position().z)); }
    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, localPosition.z)); }

    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    /// The three local angles as they were last set, unwrapped.
    Vec3 LocalAngles() const;
    void SetLocalAngles(Vec3 angles);
    /// In 0..360.
    float Angle() const;
    /// Replaces the whole rotation by one about z.
    void SetAngle(float degrees);
    /// In 0..360.
    float LocalAngle() const;
    /// Keeps the local angles about x and y.
    void SetLocalAngle(float degrees);
    Vec3 Right() const;
    Vec3 Up() const;
    Vec3 Forward() const;

    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    /// The scale along the node's own axes with its ancestors' applied; approximate under skew.
    Vec3 WorldScale() const;

    const Mat4& WorldMatrix() const {
        if (stale) Refresh();
        return worldMatrix;
    }
    Vec3 PointToWorld(Vec3 point) const;
    Vec2 PointToWorld(Vec2 point) const { return Vec2(PointToWorld(Vec3(point, 0))); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 PointToLocal(Vec3 point) const;
    Vec2 PointToLocal(Vec2 point) const { return Vec2(PointToLocal(Vec3(point, Position().z))); }
    /// Rotates only.
    Vec3 DirectionToWorld(Vec3 direction) const;
    Vec3 DirectionToLocal(Vec3 direction) const;
    /// Differs from its last reading when the world placement has been written since.
    unsigned PlacementVersion() const {
        if (stale) Refresh();
        return placementVersion;
    }

    // Components. `T` may be a base class or an interface; searches go depth first, this node first.

    const List<Ref<Component>>& Components() const { return components; }

    /// On an active node the new component wakes inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components) {
            if (T* match = Match<T>(component.Target())) return match;
        }
        return {};
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    List<Ref<T>> GetAll() const {
        List<Ref<T>> found;
        for (const auto& component : components) {
            if (T* match = Match<T>(component.Target())) found.push_back(match);
        }
        return found;
    }
    template <class T>
    Ref<T> FindBelow(Search search = Search::Active) {
        Ref<T> found;
        Walk(search, [&](Node& node) { return !(found = node.Get<T>()); });
        return found;
    }
    template <class T>
    List<Ref<T>> FindAllBelow(Search search = Search::Active) {
        List<Ref<T>> found;
        Walk(search, [&](Node& node) {
            for (const Ref<T>& match : node.GetAll<T>()) found.push_back(match);
            return true;
        });
        return found;
    }
    /// The nearest one on this node or an ancestor.
    template <class T>
    Ref<T> FindAbove() const {
        const Ref<T> found = Get<T>();
        return found || !parent ? found : parent->FindAbove<T>();
    }
    /// Visits the subtree until `visit` returns false; returns whether it got through.
    bool Walk(Search search, FunctionRef<bool(Node&)> visit);

    /// Calls the described operation of that name on each of an active node's components that has one for these
    /// arguments, disabled ones too. Returns whether any did.
    template <class... Args>
    bool Send(std::string_view operation, const Args&... args) {
        const std::array<Value, sizeof...(Args)> values{Value::From(args)...};
        return SendValues(operation, values);
    }
    bool SendValues(std::string_view operation, std::span<const Value> arguments);

    std::string tag;

private:
    friend class Component;

    /// One of the node's components as a `T`, or null. A final class has no subclasses, so there the component's own
    /// type answers, without the look-up that a cast makes: that look-up reads lines of memory that a walk over many
    /// nodes would otherwise pay for in every frame.
    template <class T>
    static T* Match(Object* component) {
        if constexpr (std::is_final_v<T>) {
            return component && &component->GetType() == &TypeOf<std::remove_const_t<T>>() ? static_cast<T*>(component)
                                                                                           : nullptr;
        } else {
            return CastTo<T>(component);
        }
    }

    void TearDown() override;
    List<Ref<Node>>* Siblings() const;
    void Attach(const Ref<Node>& newParent, Scene* newScene);
    void UpdateActivity();
    void SpreadActivity(List<Ref<Component>>& affected);
    static void Settle(List<Ref<Component>>& affected);
    void NotifyOwn(void (Component::*notice)());
    void RetireSubtree();
    void SetWorldScale(Vec3 scale);
    void Moved();
    void TellMove();
    void Refresh() const;

    // Laid out for the cache: a node is 16-byte aligned, so the matrix with `stale` after it always takes two lines,
    // and a move, which reads `stale`, `movesHeard` and `children` in every node below it, mostly one.
    int layer = 0;
    bool switchedOn = true;
    bool active = false;
    bool dying = false;
    /// Set by a rotation given as such: its angles are worked out only when someone asks for them.
    mutable bool anglesStale = false;
    Ref<Node> parent;
    List<Ref<Component>> components;

    Vec3 localPosition{0};
    mutable Vec3 localAngles{0};
    Vec3 localScale{1};
    Quat localRotation{1, 0, 0, 0};
    mutable Quat worldRotation{1, 0, 0, 0};
    mutable Mat4 worldMatrix{1};
    mutable unsigned placementVersion = 0;
    mutable bool stale = true;
    /// How many of them hear moves: most nodes that move have none, and need not visit their components.
    int movesHeard = 0;
    List<Ref<Node>> children;

    Scene* scene = nullptr;  // Set on roots only; a scene outlives its nodes.
    std::string name;
};

/// Where a copy goes. Without a position or rotation (both in the world) it keeps the original's local ones.
struct Placement {
    Ref<Node> parent;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Copies the described state of a template, a live subtree or an asset. References and bindings inside a subtree lead
/// into the copy, those that lead out stay. An active copy wakes inside the call.
Object& CloneObject(Object& original, const Placement& placement);

/// For a component, copies its node's subtree and returns the component's twin.
template <class T>
Ref<T> Clone(const Ref<T>& original, const Placement& placement = {}) {
    return dynamic_cast<T&>(CloneObject(dynamic_cast<Object&>(*original), placement));
}

}  // namespace engine
