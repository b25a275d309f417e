/*
 * Advances the Box2D world in fixed steps and keeps nodes and solver in agreement around each one.
 * A step hands over pending collider writes, lets bodies and joints prepare, solves, collects the
 * movers and shows them at fraction 1; only then are the meetings' notices delivered. ShowBodies
 * may later place those same movers at another fraction. During the solve, the contact listener
 * reaches the meeting rules through the static world.
 */
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>

#include "engine/content/files.h"
#include "engine/content/reader.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/solver.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

constexpr std::string_view kSettingsFile = "physics.yaml";
constexpr Vec2 kDefaultGravity{0, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

Static<PhysicsWorld> world;

/// Rules on each contact as it is solved. Box2D's filter has too few bits, and changing it would break contacts off.
class Referee final : public b2ContactListener {
    // Box2D enables a touching contact again at every step, so a refusal has to be repeated here
    // each time.
    void PreSolve(b2Contact* contact, const b2Manifold*) override {
        const Collider& a = Solver::OwnerOf(*contact->GetFixtureA());
        const Collider& b = Solver::OwnerOf(*contact->GetFixtureB());
        contact->SetEnabled(world->meetings.MayMeet(a, b));
        // Frictions of 0.4 and 0.9 give sqrt(0.36) = 0.6, and a zero on either side removes
        // friction altogether. The absolute value keeps a negative product from becoming NaN.
        contact->SetFriction(std::sqrt(std::abs(a.friction * b.friction)));
        contact->SetRestitution(std::max(a.bounce, b.bounce));
    }
};

class FixtureVisitor final : public b2QueryCallback {
public:
    explicit FixtureVisitor(FunctionRef<void(b2Fixture&)> visit) : visit(visit) {}

private:
    bool ReportFixture(b2Fixture* fixture) override {
        visit(*fixture);
        // Returning false would end the query at the first fixture.
        return true;
    }

    FunctionRef<void(b2Fixture&)> visit;
};

int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Current() {
    return *world;
}

PhysicsWorld::PhysicsWorld()
    : solver(std::make_unique<b2World>(Solver::ToSolver(kDefaultGravity))), referee(std::make_unique<Referee>()) {
    solver->SetContactListener(referee.get());
    // Forces now outlast a step until they are cleared explicitly.
    solver->SetAutoClearForces(false);
    Guarded(nullptr, [this] { ReadSettings(); });
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::ReadSettings() {
    const auto text = Files::Read(kSettingsFile);
    // Without the file, the default gravity from the constructor stays in force.
    if (!text) return;
    const Data settings = Data::Parse(*text, kSettingsFile);
    settings.AllowOnly({"gravity", "meets"});
    Reader reader;
    if (const Data* gravity = settings.Find("gravity"))
        solver->SetGravity(Solver::ToSolver(reader.Read<Vec2>(*gravity)));
    const Data* meets = settings.Find("meets");
    if (!meets) return;
    for (const Data& entry : meets->AsMap()) {
        const int layer = FindLayer(entry.key);
        if (layer < 0) throw ContentError(entry, fmt::format("there is no layer \"{}\"", entry.key));
        meetings.meets[layer] = reader.Read<LayerMask>(entry);
    }
}

void PhysicsWorld::ShowBodies(float fraction) {
    // The loops below dereference each body unchecked, so empty references and bodies no longer
    // live must go first.
    std::erase_if(movers, [](const Mover& mover) { return !mover.body || !mover.body->IsLive(); });
    // All of them first: once a parent is shown, its move cannot be told from somebody's write.
    for (const Mover& mover : movers) mover.body->FollowNode();
    for (const Mover& mover : movers) mover.body->Show(fraction);
}

void PhysicsWorld::Step() {
    RefreshColliders();
    for (const Ref<Body>& body : bodies) body->PrepareStep();
    for (const Ref<Joint>& joint : joints) joint->PrepareStep();

    solver->Step(Clock::kPhysicsStep, kVelocityIterations, kPositionIterations);

    movers.clear();
    // Each body is noted at most once, so the inserts below never reallocate.
    movers.reserve(bodies.capacity());
    for (const Ref<Body>& body : bodies) {
        body->FinishStep();
        // A dynamic body is noted even at rest, any other only if this step changed its pose.
        if (body->motion == Body::Motion::Dynamic || body->pose != body->previous) NoteMover(*body);
    }
    ShowBodies(1);
    // Takes up what showing the bodies wrote, before any notice goes out.
    RefreshColliders();

    meetings.Deliver(*solver);
    for (const Mover& mover : movers) {
        if (mover.body) mover.body->ForgetMove();
    }
}

void PhysicsWorld::NoteMover(Body& body) {
    const int depth = DepthOf(body.GetNode());
    // Inserting after equals keeps the list sorted by depth: into depths 0, 1, 1, 2 a new 1 goes
    // at index 3.
    movers.insert(std::ranges::upper_bound(movers, depth, {}, &Mover::depth), {depth, body});
}

void PhysicsWorld::RefreshColliders() {
    for (const Ref<Collider>& collider : staleColliders) {
        if (collider) collider->Refresh();
    }
    staleColliders.clear();
}

// Both depth bounds are inclusive.
bool PhysicsWorld::Admits(const QueryFilter& filter, const Collider& collider) {
    return filter.layers.Contains(collider.layer) && collider.depth >= filter.minDepth &&
           collider.depth <= filter.maxDepth;
}

// Box2D compares enlarged bounding boxes, so fixtures just outside the area may come too, and a
// collider comes once per fixture.
void PhysicsWorld::VisitFixturesNear(const Rect& area, FunctionRef<void(b2Fixture&)> visit) const {
    FixtureVisitor visitor(visit);
    solver->QueryAABB(&visitor, {Solver::ToSolver(area.Min()), Solver::ToSolver(area.Max())});
}

}  // namespace engine
