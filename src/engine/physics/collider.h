#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/collider_shape.h"
#include "engine/physics/pose.h"
#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Body;

/// An area or line that things hit, or, as a trigger, pass through and are noticed in. It belongs to the nearest
/// `Body` on or above its node, stands fixed without one, and is on its own node's layer either way.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on) { Change(trigger, on); }
    /// Shifts the shape, in the node's own units.
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 newOffset) { Change(offset, newOffset); }

    /// Empty for a fixed collider.
    Ref<Body> GetBody() const;
    /// The component of that type on the body's node; empty without either.
    template <class T>
    Ref<T> GetOnBody() const {
        const Node* node = BodyNode();
        return node ? node->Get<T>() : Ref<T>();
    }

    /// In the world, flat at the node's depth. This and `Contains` also work while disabled or inactive.
    Box Bounds() const;
    bool Contains(Vec2 worldPoint) const;

    /// Two colliders rub by the geometric mean of their frictions, and bounce by the greater bounce.
    float friction = 0.4f;
    float bounce = 0;

protected:
    /// Sets a value that the shape depends on.
    template <class T>
    void Change(T& value, const T& newValue) {
        if (value == newValue) return;
        value = newValue;
        ShapeChanged();
    }
    void ShapeChanged();

private:
    friend class Body;
    friend class Meetings;
    friend class PhysicsWorld;

    /// Rewrites `shape`, which is as the last call left it.
    virtual void Trace(ColliderShape& shape) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnMoved() final;
    void OnAncestryChanged() final;
    void OnLayerChanged() final;

    const Node* BodyNode() const;
    const ColliderShape& GetShape() const;
    Affine ShapeToWorld() const;
    bool Moves() const;

    void QueueRefresh();
    void LeaveMeetings();
    void Detach();
    void Refresh();
    void ChooseAnchor();
    Pose PlaceAnchor();
    void NoticeMoveByHand();
    void ClearFixtures();
    void WakeNeighbours();

    // What each physics step's search for meetings reads comes first, so that it takes few cache lines.
    bool trigger = false;
    bool overlapsAreStale = false;
    bool wasMovedByHand = false;
    bool sawAStep = false;
    bool queued = false;
    bool fixturesAreStale = true;
    bool ownsAnchor = false;
    bool reshaped = false;  // Its fixtures were taken down or made anew since the last search for its overlaps.
    mutable bool tracedIsStale = true;
    std::uint8_t layer = 0;      // The node's, so that queries and contacts need not read the node; kept while live.
    std::uint32_t identity = 0;  // For ignored pairs; lasts as long as the collider.
    std::uint32_t serial = 0;    // New each time it comes into the world, and 0 while out of it.
    float depth = 0;             // The node's z at the last refresh, which every query makes first.
    b2Body* anchor = nullptr;    // The body's solver body, or a static one of our own.
    /// What the last search for its overlaps saw: the anchor, its place and turn, and whether it moves.
    struct Sighting {
        bool operator==(const Sighting&) const = default;

        const b2Body* anchor = nullptr;
        std::array<float, 4> place{};
        bool moves = false;
    } sighting;
    Ref<Body> body;
    List<b2Fixture*> fixtures;

    // Then what each refresh reads.
    Vec2 offset;
    Affine shapeToAnchor;

    mutable ColliderShape traced;
    Affine firstPlace;
};

}  // namespace engine
