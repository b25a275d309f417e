#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include <ranges>

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver.h"

namespace engine {
namespace {

/// Equal but for the rounding that comes of being far from the world's origin.
bool Alike(const Affine& a, const Affine& b) {
    constexpr float kAxisTolerance = 1e-4f;
    constexpr float kOriginTolerance = 1e-3f;
    return Distance(a.xAxis, b.xAxis) < kAxisTolerance && Distance(a.yAxis, b.yAxis) < kAxisTolerance &&
           Distance(a.origin, b.origin) < kOriginTolerance;
}

}  // namespace

RUVEK_REGISTER(Collider);

void Collider::Describe(Type<Collider>& type) {
    type.Property("trigger", &Collider::IsTrigger, &Collider::SetTrigger)
        .Property("offset", &Collider::Offset, &Collider::SetOffset)
        .Field("friction", &Collider::friction)
        .Field("bounce", &Collider::bounce)
        .Order(kEngineOrder);
}

Ref<Body> Collider::GetBody() const {
    return GetNode().FindAbove<Body>();
}

const Node* Collider::BodyNode() const {
    const Ref<Body> found = GetBody();
    return found ? &found->GetNode() : nullptr;
}

Box Collider::Bounds() const {
    const Rect rect = GetShape().BoundsUnder(ShapeToWorld());
    const float depth = GetNode().Position().z;
    return {ToVec3(rect.Min(), depth), ToVec3(rect.Max(), depth)};
}

bool Collider::Contains(Vec2 worldPoint) const {
    return GetShape().ContainsUnder(ShapeToWorld(), worldPoint);
}

const ColliderShape& Collider::GetShape() const {
    if (std::exchange(tracedIsStale, false)) Trace(traced);
    return traced;
}

Affine Collider::ShapeToWorld() const {
    return Affine::Flatten(GetNode().WorldMatrix()) * Affine::Moving(offset);
}

bool Collider::Moves() const {
    return wasMovedByHand || (anchor && anchor->GetType() != b2_staticBody);
}

void Collider::ShapeChanged() {
    tracedIsStale = true;
    fixturesAreStale = true;
    QueueRefresh();
}

void Collider::OnEnable() {
    layer = static_cast<std::uint8_t>(GetNode().Layer());
    QueueRefresh();
}

void Collider::OnDisable() {
    Detach();
    LeaveMeetings();
    sawAStep = false;
    wasMovedByHand = false;
}

void Collider::OnDestroy() {
    PhysicsWorld::Current().meetings.Forget(*this);
}

void Collider::OnMoved() {
    QueueRefresh();
}

void Collider::OnAncestryChanged() {
    if (GetBody() != body) Detach();
}

void Collider::OnLayerChanged() {
    layer = static_cast<std::uint8_t>(GetNode().Layer());
    PhysicsWorld::Current().meetings.NoteRulesChanged();
    WakeNeighbours();
}

/// Box2D lets a body sleep on in mid-air when its ground is moved by hand, or stops meeting it.
void Collider::WakeNeighbours() {
    if (!anchor || trigger) return;
    if (anchor->GetType() == b2_dynamicBody) return anchor->SetAwake(true);
    for (b2ContactEdge* link = anchor->GetContactList(); link; link = link->next) link->other->SetAwake(true);
}

void Collider::LeaveMeetings() {
    if (serial != 0) PhysicsWorld::Current().meetings.NoteLeaving(std::exchange(serial, 0));
}

void Collider::QueueRefresh() {
    if (IsLive() && !std::exchange(queued, true)) PhysicsWorld::Current().staleColliders.push_back(this);
}

// Detaching alone ends no meeting: the next refresh finds the body anew and carries on under the same serial.
void Collider::Detach() {
    if (ownsAnchor) {
        anchor->GetWorld()->DestroyBody(anchor);
        fixtures.clear();
    }
    ClearFixtures();
    anchor = nullptr;
    ownsAnchor = false;
    fixturesAreStale = true;
    QueueRefresh();
}

void Collider::ClearFixtures() {
    reshaped = true;
    // Box2D searches its list from the newest.
    for (b2Fixture* fixture : std::views::reverse(fixtures)) anchor->DestroyFixture(fixture);
    fixtures.clear();
}

void Collider::Refresh() {
    queued = false;
    if (!IsLive()) return;
    depth = GetNode().Position().z;
    const Affine shapeToWorld = ShapeToWorld();
    if (!Solver::IsFinite(shapeToWorld.origin)) return;
    if (!anchor) ChooseAnchor();
    if (!anchor) return LeaveMeetings();

    const Pose pose = PlaceAnchor();
    const Affine mapping = Affine::Turning(-pose.rotation) * Affine::Moving(-pose.position) * shapeToWorld;
    if (std::exchange(fixturesAreStale, false) || !Alike(mapping, shapeToAnchor)) {
        shapeToAnchor = mapping;
        ClearFixtures();
        Solver::AddFixtures(*this, GetShape(), mapping, *anchor, fixtures);
    }
    NoticeMoveByHand();
    PhysicsWorld::Current().meetings.NoteChanged(*this);
}

void Collider::ChooseAnchor() {
    if (const Ref<Body> found = GetBody(); !(found == body)) {
        body = found;
        PhysicsWorld::Current().meetings.NoteBodyChanged();
    }
    ownsAnchor = !body;
    const b2BodyDef fixed;
    anchor = body ? body->solverBody : PhysicsWorld::Current().solver->CreateBody(&fixed);
}

/// Brings the anchor up to date with the nodes, and returns the pose that its node shows.
Pose Collider::PlaceAnchor() {
    if (!ownsAnchor) {
        body->FollowNode();
        return body->shown;
    }
    const Pose pose{GetNode().Position2D(), GetNode().Angle()};
    // Many are told of a move that leaves them where they were, and Box2D would go over their fixtures again.
    const b2Vec2 place = Solver::ToSolver(pose.position);
    const float angle = ToRadians(pose.rotation);
    if (!(anchor->GetPosition() == place) || anchor->GetAngle() != angle) anchor->SetTransform(place, angle);
    return pose;
}

// Being put in place before the first step is no movement.
void Collider::NoticeMoveByHand() {
    if (sawAStep && Moves()) return;
    const Affine place = Affine::Flatten(GetNode().WorldMatrix());
    if (!sawAStep) firstPlace = place;
    if (!Moves()) wasMovedByHand = !Alike(place, firstPlace);
}

}  // namespace engine
