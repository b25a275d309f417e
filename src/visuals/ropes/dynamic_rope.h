#pragma once

#include "engine/scene/component.h"
#include "visuals/ropes/rope_spline.h"
#include "visuals/ropes/stroke_mesh_utils.h"

namespace engine {
class Body;
class EdgeCollider;
class Joint;
class MeshDrawer;
}  // namespace engine

namespace Ruvek {

/// What holds one end of a `DynamicRope`.
struct DynamicRopeHandle {
    static void Describe(engine::Type<DynamicRopeHandle>& type);

    /// Counts when there is no `transform`; in the rope's space unless `worldspace`.
    engine::Vec2 point;
    bool worldspace = false;
    engine::Ref<engine::Node> transform;
    /// Takes the place of all the above when the rope has `useRigidBodyTargets`.
    engine::Ref<engine::Body> rigidbody;
    bool kinematic = false;
};

/// A chain of six bodies between two ends, drawn as a smooth stroke. The chain is built once, on waking: later changes
/// to its joints' and bodies' settings do not reach it.
class DynamicRope : public engine::Component {
public:
    enum class RopeType { Fixed, Spring };

    static void Describe(engine::Type<DynamicRope>& type);

    void OnWake() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    RopeType type = RopeType::Fixed;
    DynamicRopeHandle startHandle;
    DynamicRopeHandle endHandle;
    /// The length of each of the five links.
    float ropeDistance = 1;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    float dampingRatio = 0;
    float frequency = 0;
    bool useColliders = false;
    bool useRigidBodyTargets = false;
    /// Springs rest at `ropeDistance`, instead of at the length they began with.
    bool alternativeDistanceCount = false;
    int lineSmoothness = 1;
    engine::Color color;
    float strokeWidth = 0.1f;
    engine::Ref<engine::MeshDrawer> meshRenderer;

private:
    static constexpr int _physicsPointsCount = 6;

    void InitPoints();
    void AddJoint(engine::Body& rigidbody, engine::Body& lastRigidbody) const;
    engine::Joint& AddDistanceJoint(engine::Body& rigidbody, engine::Body& lastRigidbody) const;
    void AddSpringJoint(engine::Body& rigidbody, engine::Body& lastRigidbody) const;
    void UpdatePoints();
    void UpdateColliders();
    engine::Vec2 PositionOf(const DynamicRopeHandle& handle) const;
    void MoveEnds();
    void GenerateMesh();

    engine::List<engine::Ref<engine::Body>> _physicalPoints;
    engine::List<engine::Ref<engine::EdgeCollider>> _colliders;  // From each body but the first to the one before.
    engine::List<engine::Vec2> _graphicalPoints;
    engine::List<engine::Vec2> samples;
    engine::Ref<engine::Mesh> mesh;
    RopeSpline spline;
    StrokeMeshBuffers buffers;
};

}  // namespace Ruvek
