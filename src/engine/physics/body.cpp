/*
 * Keeps a scene node and a Box2D body in agreement, with `pose` as the truth between them. Writes
 * to the node are noted by `OnMoved` and taken in by `FollowNode`, while `Show` writes a blend of
 * `previous` and `pose` back. Around a solver step, `PrepareStep` hands over velocities and
 * `FinishStep` reads or computes the new pose; `ForgetMove` then drops the velocity reported for a
 * finished move.
 */
#include "engine/physics/body.h"

#include <box2d/box2d.h>

#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver.h"
#include "engine/scene/clock.h"

namespace engine {
namespace {

using Clock::kPhysicsStep;
using Solver::FromSolver;
using Solver::ToSolver;

/// Re-parenting keeps a node's place in the world only this well.
constexpr float kRounding = 1e-3f;

template <class T>
T Checked(T value) {
    if (!Solver::IsFinite(Vec2(value))) throw std::invalid_argument("a body was given a value that is not finite");
    return value;
}

b2BodyType SolverTypeOf(Body::Motion motion) {
    if (motion == Body::Motion::Static) return b2_staticBody;
    return motion == Body::Motion::Kinematic ? b2_kinematicBody : b2_dynamicBody;
}

}  // namespace

// A target counts as the speed that covers the whole gap in one step: with a step of 0.02, a gap
// of 3 gives 150.
template <class T>
T Body::Course<T>::VelocityFrom(T now) const {
    return target ? (*target - now) / kPhysicsStep : reported.value_or(velocity);
}

template <class T>
T Body::Course<T>::NextAfter(T now) const {
    return target.value_or(now + velocity * kPhysicsStep);
}

template <class T>
void Body::Course<T>::Finish(T start) {
    reported.reset();
    // The right side is built while `target` is still set; the assignment then clears the target
    // and leaves a velocity of zero.
    if (target) *this = {.reported = VelocityFrom(start)};
}

RUVEK_REGISTER(Body);

void Body::Describe(Type<Body>& type) {
    type.Field("motion", &Body::motion)
        .Field("mass", &Body::mass)
        .Field("drag", &Body::drag)
        .Field("angularDrag", &Body::angularDrag)
        .Field("gravityScale", &Body::gravityScale)
        .Field("lockRotation", &Body::lockRotation)
        .Field("interpolated", &Body::interpolated)
        .Operation("SetKinematic", &Body::SetKinematic)
        .Operation("SetVelocity", &Body::SetVelocity)
        .Operation("SetAngularVelocity", &Body::SetAngularVelocity)
        .Order(kEngineOrder);
}

Vec2 Body::Position() {
    FollowNode();
    return pose.position;
}

void Body::SetPosition(Vec2 position) {
    // Takes in a pending write to the node first, such as a new rotation, which `RememberNode`
    // would otherwise mark as seen and lose.
    FollowNode();
    pose.position = previous.position = shown.position = Checked(position);
    travel.target.reset();
    GetNode().SetPosition(position);
    RememberNode();
    PlaceSolverBody();
}

float Body::Rotation() {
    FollowNode();
    return pose.rotation;
}

void Body::SetRotation(float degrees) {
    FollowNode();
    pose.rotation = previous.rotation = shown.rotation = Checked(degrees);
    turn.target.reset();
    GetNode().SetAngle(degrees);
    RememberNode();
    PlaceSolverBody();
}

Vec2 Body::Velocity() {
    return motion == Motion::Static ? Vec2() : travel.VelocityFrom(Position());
}

void Body::SetVelocity(Vec2 newVelocity) {
    travel = {.velocity = Checked(newVelocity)};
}

float Body::AngularVelocity() {
    return motion == Motion::Static ? 0 : turn.VelocityFrom(Rotation());
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    turn = {.velocity = Checked(degreesPerSecond)};
}

void Body::MoveTo(Vec2 position) {
    if (solverBody) travel.target = Checked(position);
}

void Body::TurnTo(float degrees) {
    if (solverBody) turn.target = Checked(degrees);
}

void Body::OnEnable() {
    FollowNode();
    PhysicsWorld& world = PhysicsWorld::Current();
    const b2BodyDef definition;
    solverBody = world.solver->CreateBody(&definition);
    world.bodies.push_back(this);
    PlaceSolverBody();
    ApplyMotion();
}

void Body::OnDisable() {
    FollowNode();
    previous = pose;
    Show(1);
    travel = {.velocity = travel.velocity};
    turn = {.velocity = turn.velocity};

    PhysicsWorld& world = PhysicsWorld::Current();
    // Box2D destroys a body's joints and fixtures along with it, so their owners let go first.
    // Each `LetGo` has to unlink its joint, or this loop would not end.
    while (b2JointEdge* link = solverBody->GetJointList()) {
        reinterpret_cast<Joint*>(link->joint->GetUserData().pointer)->LetGo();
    }
    while (b2Fixture* fixture = solverBody->GetFixtureList()) Solver::OwnerOf(*fixture).Detach();
    // Catches colliders that hold this body as their anchor without having a fixture on it.
    ReattachColliders();
    world.solver->DestroyBody(std::exchange(solverBody, nullptr));
    world.bodies.Remove(this);
}

void Body::OnDestroy() {
    ReattachColliders();
}

void Body::OnMoved() {
    nodeMoved = true;
}

void Body::ReattachColliders() {
    GetNode().Walk(Search::All, [](Node& node) {
        for (const auto& component : node.Components()) {
            if (const Ref<Collider> collider = component.As<Collider>()) collider->Detach();
        }
        return true;
    });
}

/// Takes over what others have written to the node.
void Body::FollowNode() {
    if (solverBody && !nodeMoved) return;
    const Node& node = GetNode();
    if (const Vec2 place = node.Position2D(); Solver::IsFinite(place)) {
        // A node that merely went along with its parent is still behind its body by the same amount.
        const bool carried =
            Vec2(node.LocalPosition()) == shownLocalPosition || Distance(place, shown.position) < kRounding;
        // With the pose at 10 and the node showing 9.8, a parent's move of 5 puts the node at 14.8
        // and the pose at 15. `shown` changes last because both sums need its old value.
        pose.position = carried ? place + (pose.position - shown.position) : place;
        previous.position = carried ? place + (previous.position - shown.position) : place;
        shown.position = place;
    }
    if (node.Rotation() != shownRotation && std::isfinite(node.Angle())) {
        // Adding the difference keeps the angle unwrapped: from 350, a node turned to 10 gives
        // 370.
        shown.rotation += AngleDifference(shown.rotation, node.Angle());
        pose.rotation = previous.rotation = shown.rotation;
    }
    RememberNode();
    PlaceSolverBody();
}

void Body::RememberNode() {
    shownLocalPosition = Vec2(GetNode().LocalPosition());
    shownRotation = GetNode().Rotation();
    nodeMoved = false;
}

void Body::Show(float fraction) {
    if (!interpolated) fraction = 1;
    const Pose blend{Lerp(previous.position, pose.position, fraction),
                     Lerp(previous.rotation, pose.rotation, fraction)};
    if (blend == shown && !nodeMoved) return;
    Node& node = GetNode();
    if (blend.rotation != shown.rotation || node.Rotation() != shownRotation) node.SetAngle(blend.rotation);
    node.SetPosition(blend.position);
    shown = blend;
    RememberNode();
}

void Body::PlaceSolverBody() {
    if (!solverBody) return;
    solverBody->SetTransform(ToSolver(pose.position), ToRadians(pose.rotation));
    solverBody->SetAwake(true);
}

void Body::ApplyMotion() {
    solverBody->SetType(SolverTypeOf(motion));
    ReattachColliders();
}

void Body::PrepareStep() {
    FollowNode();
    previous = pose;
    if (solverBody->GetType() != SolverTypeOf(motion)) {
        ApplyMotion();
        // Changing the type detached the colliders; they need their fixtures back before the
        // solver steps.
        PhysicsWorld::Current().RefreshColliders();
    }
    if (motion == Motion::Static) {
        travel = {};
        turn = {};
    } else if (motion == Motion::Kinematic) {
        solverBody->SetLinearVelocity(ToSolver(travel.VelocityFrom(pose.position)));
        solverBody->SetAngularVelocity(ToRadians(turn.VelocityFrom(pose.rotation)));
    } else {
        PrepareDynamicStep();
    }
}

/// Whether anything was asked of a dynamic body that the solver does not know. Left alone, it may fall asleep.
bool Body::IsDisturbed() const {
    // Exact comparison works because `FinishStep` read the velocities through the same
    // conversions, so an untouched body matches bit for bit. A joint counts as a disturbance for
    // as long as it is attached.
    return travel.target || turn.target || solverBody->GetJointList() || mass != solverBody->GetMass() ||
           gravityScale != solverBody->GetGravityScale() ||
           travel.velocity != FromSolver(solverBody->GetLinearVelocity()) ||
           turn.velocity != ToDegrees(solverBody->GetAngularVelocity());
}

void Body::PrepareDynamicStep() {
    const bool disturbed = IsDisturbed();
    if (!disturbed && !solverBody->IsAwake()) return;
    // Repeated on awake steps because Box2D recalculates the mass when a fixture is destroyed.
    Solver::SetMass(*solverBody, mass, lockRotation);
    // Gravity and drag would bend the velocity chosen to reach the target in one step.
    solverBody->SetGravityScale(travel.target ? 0 : gravityScale);
    solverBody->SetLinearDamping(travel.target ? 0 : std::max(drag, 0.f));
    solverBody->SetAngularDamping(turn.target ? 0 : std::max(angularDrag, 0.f));
    // Waking the body resets Box2D's sleep timer, so doing it every step would keep it from
    // falling asleep.
    if (!disturbed) return;

    solverBody->SetAwake(true);
    Vec2 velocity = travel.VelocityFrom(pose.position);
    if (travel.target) {
        // The solver moves the centre of mass, but it is the origin that has to arrive.
        const Vec2 center = FromSolver(solverBody->GetLocalCenter());
        // With the centre at (1, 0) and a turn from 0 to 90 degrees, the centre swings to (0, 1),
        // so (-1, 1) is added to its path.
        velocity += (Rotated(center, turn.NextAfter(pose.rotation)) - Rotated(center, pose.rotation)) / kPhysicsStep;
    }
    solverBody->SetLinearVelocity(ToSolver(velocity));
    solverBody->SetAngularVelocity(ToRadians(turn.VelocityFrom(pose.rotation)));
}

void Body::FinishStep() {
    if (motion == Motion::Dynamic) {
        pose.position = FromSolver(solverBody->GetPosition());
        // An unchanged angle is not converted back, which would let rounding creep into the
        // degrees.
        if (solverBody->GetAngle() != ToRadians(pose.rotation)) pose.rotation = ToDegrees(solverBody->GetAngle());
        travel.velocity = FromSolver(solverBody->GetLinearVelocity());
        turn.velocity = ToDegrees(solverBody->GetAngularVelocity());
    } else {
        // Box2D limits how far a body gets in one step.
        pose = {travel.NextAfter(pose.position), turn.NextAfter(pose.rotation)};
        if (pose != previous) PlaceSolverBody();
    }
    // After a move to a target this leaves a velocity of zero, which the next `PrepareDynamicStep`
    // finds different from the solver's and passes on, so the body rests.
    travel.Finish(previous.position);
    turn.Finish(previous.rotation);
}

void Body::ForgetMove() {
    travel.reported.reset();
    turn.reported.reset();
}

}  // namespace engine
