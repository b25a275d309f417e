/*
 * Hangs a chain of jointed bodies between two ends and draws a smooth stroke through them. OnWake
 * builds the bodies, joints and optional edge colliders, which the other methods then reach by
 * index. Physics moves the bodies, while MoveEnds keeps sending the first and last to their
 * handles. In each late frame GenerateMesh takes the places of the bodies' nodes into the rope's
 * space, runs a spline through them and lays the mesh anew.
 */
#include "visuals/ropes/dynamic_rope.h"

#include <fmt/core.h>

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/edge_collider.h"
#include "engine/physics/joint.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "visuals/late_order.h"

namespace Ruvek {

using engine::Body;
using engine::Vec2;

void DynamicRopeHandle::Describe(engine::Type<DynamicRopeHandle>& type) {
    type.Field("point", &DynamicRopeHandle::point)
        .Field("worldspace", &DynamicRopeHandle::worldspace)
        .Field("transform", &DynamicRopeHandle::transform)
        .Field("rigidbody", &DynamicRopeHandle::rigidbody)
        .Field("kinematic", &DynamicRopeHandle::kinematic);
}

RUVEK_REGISTER(DynamicRope);

void DynamicRope::Describe(engine::Type<DynamicRope>& type) {
    type.Field("type", &DynamicRope::type)
        .Field("startHandle", &DynamicRope::startHandle)
        .Field("endHandle", &DynamicRope::endHandle)
        .Field("ropeDistance", &DynamicRope::ropeDistance)
        .Field("mass", &DynamicRope::mass)
        .Field("drag", &DynamicRope::drag)
        .Field("angularDrag", &DynamicRope::angularDrag)
        .Field("gravityScale", &DynamicRope::gravityScale)
        .Field("dampingRatio", &DynamicRope::dampingRatio)
        .Field("frequency", &DynamicRope::frequency)
        .Field("useColliders", &DynamicRope::useColliders)
        .Field("useRigidBodyTargets", &DynamicRope::useRigidBodyTargets)
        .Field("alternativeDistanceCount", &DynamicRope::alternativeDistanceCount)
        .Field("lineSmoothness", &DynamicRope::lineSmoothness)
        .Field("color", &DynamicRope::color)
        .Field("strokeWidth", &DynamicRope::strokeWidth)
        .Field("meshRenderer", &DynamicRope::meshRenderer)
        .Order(engine::Hook::LateFrame, LateOrder::kMeshes);
}

void DynamicRope::OnWake() {
    if (!meshRenderer) meshRenderer = GetNode().GetOrAdd<engine::MeshDrawer>();
    mesh = engine::Mesh::Create();
    // The points come first, because the two calls after it walk the lists that InitPoints fills.
    InitPoints();
    UpdatePoints();
    UpdateColliders();
}

void DynamicRope::OnPhysicsStep() {
    UpdateColliders();
    // Ends held by bodies are moved in step with physics; ends held by nodes or fixed points are
    // moved in the late frame instead.
    if (useRigidBodyTargets) MoveEnds();
}

void DynamicRope::OnLateFrame() {
    GenerateMesh();
    if (!useRigidBodyTargets) MoveEnds();
}

void DynamicRope::OnDestroy() {
    // The rope made this mesh in OnWake, so it also has to destroy it.
    engine::Destroy(mesh);
}

void DynamicRope::InitPoints() {
    constexpr int kLast = _physicsPointsCount - 1;
    const Vec2 start = PositionOf(startHandle);
    const Vec2 end = PositionOf(endHandle);
    for (int i = 0; i <= kLast; ++i) {
        const std::string name = i == 0       ? "Dynamic Rope Handle Start"
                                 : i == kLast ? "Dynamic Rope Handle End"
                                              : fmt::format("Dynamic Rope Point {}", i);
        engine::Node& node = *engine::Node::Create(name, GetNode());
        node.SetLayer(GetNode().Layer());
        // Spreads the points evenly in world space: from x = 0 to x = 10 they sit at 0, 2, 4, 6, 8
        // and 10. Without the cast the integer division would put all but the last at the start.
        node.SetPosition(engine::ToVec3(engine::Lerp(start, end, static_cast<float>(i) / kLast)));
        _physicalPoints.push_back(node.Add<Body>());
        // The first body has nothing before it to be tied to. Colliders therefore start at the
        // second body, and `_colliders[i]` belongs to `_physicalPoints[i + 1]`, which
        // UpdateColliders relies on.
        if (i == 0) continue;
        AddJoint(*_physicalPoints[i], *_physicalPoints[i - 1]);
        if (useColliders) _colliders.push_back(node.Add<engine::EdgeCollider>());
    }
    _physicalPoints.front()->SetKinematic(startHandle.kinematic);
    _physicalPoints.back()->SetKinematic(endHandle.kinematic);
}

void DynamicRope::AddJoint(Body& rigidbody, Body& lastRigidbody) const {
    if (type == RopeType::Spring) {
        AddSpringJoint(rigidbody, lastRigidbody);
    } else {
        AddDistanceJoint(rigidbody, lastRigidbody);
    }
}

// The joint sits on the later body's node and points back to the earlier one. It is returned so
// that AddSpringJoint can turn it into a spring.
engine::Joint& DynamicRope::AddDistanceJoint(Body& rigidbody, Body& lastRigidbody) const {
    engine::Joint& joint = *rigidbody.GetNode().Add<engine::Joint>();
    joint.other = lastRigidbody;
    joint.length = ropeDistance;
    return joint;
}

void DynamicRope::AddSpringJoint(Body& rigidbody, Body& lastRigidbody) const {
    engine::Joint& joint = AddDistanceJoint(rigidbody, lastRigidbody);
    // While the joint measures its own length, `ropeDistance` does not set the spring's rest
    // length.
    joint.measureLength = !alternativeDistanceCount;
    joint.frequency = frequency;
    joint.dampingRatio = dampingRatio;
}

void DynamicRope::UpdatePoints() {
    for (const auto& body : _physicalPoints) {
        // The mass is given to each body and not shared out: a `mass` of 2 makes a chain of 12.
        body->mass = mass;
        body->drag = drag;
        body->angularDrag = angularDrag;
        body->gravityScale = gravityScale;
    }
}

void DynamicRope::UpdateColliders() {
    for (int i = 0; i < _colliders.Count(); ++i) {
        // From the bodies' true poses: the nodes show a blend of the last two.
        Body& own = *_physicalPoints[i + 1];
        // Turns the way to the previous body into this body's own frame, and the scale is divided
        // out below. If this body is at (2, 0), turned a quarter counterclockwise, and the
        // previous one is at the origin, (-2, 0) becomes (0, 2), and at a scale of 2 the edge ends
        // at (0, 1).
        const Vec2 back = engine::Rotated(_physicalPoints[i]->Position() - own.Position(), -own.Rotation());
        const Vec2 scale(own.GetNode().WorldScale());
        // A flattened node would mean a division by zero, so its collider keeps the points it had.
        if (scale.x != 0 && scale.y != 0) _colliders[i]->SetPoints(std::array{Vec2(), back / scale});
    }
}

// Gives a world position. With `useRigidBodyTargets` both handles need a `rigidbody`, as it is
// read without a look at the other fields.
Vec2 DynamicRope::PositionOf(const DynamicRopeHandle& handle) const {
    if (useRigidBodyTargets) return handle.rigidbody->Position();
    if (handle.transform) return handle.transform->Position2D();
    return handle.worldspace ? handle.point : GetNode().PointToWorld(handle.point);
}

void DynamicRope::MoveEnds() {
    _physicalPoints.front()->MoveTo(PositionOf(startHandle));
    _physicalPoints.back()->MoveTo(PositionOf(endHandle));
}

void DynamicRope::GenerateMesh() {
    _graphicalPoints.clear();
    for (const auto& body : _physicalPoints) {
        // Drawn from the nodes, not from the bodies' true poses as the colliders are, so the
        // stroke follows the blended motion between physics steps.
        _graphicalPoints.push_back(GetNode().PointToLocal(body->GetNode().Position2D()));
    }
    // When all points coincide there is no line to lay. The drawer is emptied so that it does not
    // show the last stroke, and gets the mesh back once the chain has a length again.
    if (StrokeMeshUtils::Length(_graphicalPoints) == 0) {
        meshRenderer->mesh = nullptr;
        return;
    }
    spline.Sample(_graphicalPoints, lineSmoothness, samples);
    // The stroke takes half-widths, so a `strokeWidth` of 0.1 is passed as 0.05. One width and one
    // colour serve the whole rope.
    StrokeMeshUtils::Line(samples, std::array{strokeWidth / 2}, std::array{ToColor32(color)},
                          {.renormalizeAverage = true}, buffers, *mesh);
    meshRenderer->mesh = mesh;
}

}  // namespace Ruvek
