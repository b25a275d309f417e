#pragma once

#include <memory>

#include "engine/math/rect.h"
#include "engine/physics/meetings.h"

class b2ContactListener;
class b2Fixture;
class b2World;

namespace engine {

class Body;
class Joint;
struct QueryFilter;

/// Runs the solver and keeps it and the nodes in agreement. Games use engine/physics/physics.h.
class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    PhysicsWorld();
    ~PhysicsWorld();

    /// Puts the moving bodies' nodes `fraction` of the way through the latest step. Steps see them at 1, so that the
    /// frame rate has no say in what happens.
    void ShowBodies(float fraction);
    /// Solves one step and delivers its notices.
    void Step();

    /// Hands the solver what was written to colliders and their nodes.
    void RefreshColliders();
    /// Visits at least the fixtures that reach into `area`.
    void VisitFixturesNear(const Rect& area, FunctionRef<void(b2Fixture&)> visit) const;
    /// Whether a query looks at a collider, by its node's layer and z as of the colliders' latest refresh.
    static bool Admits(const QueryFilter& filter, const Collider& collider);

    Meetings meetings;
    std::unique_ptr<b2World> solver;
    /// The live ones.
    List<Ref<Body>> bodies;
    List<Ref<Joint>> joints;
    List<Ref<Collider>> staleColliders;

private:
    struct Mover {
        int depth;
        Ref<Body> body;
    };

    void ReadSettings();
    void NoteMover(Body& body);

    std::unique_ptr<b2ContactListener> referee;
    /// The bodies that rule their nodes until the next step, parents first. The rest go along with their parents.
    List<Mover> movers;
};

}  // namespace engine
