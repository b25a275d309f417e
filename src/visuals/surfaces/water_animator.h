#pragma once

#include "engine/physics/listeners.h"
#include "visuals/surfaces/reflecting_surface.h"

namespace engine {
class Mesh;
class RectCollider;
struct Geometry;
}  // namespace engine

namespace Ruvek {

/// A body of water or lava whose surface, at the node's own height, carries two waves and the ripples of what falls
/// through it. Only the part in view is built, simulated and covered by the trigger.
class WaterAnimator : public ReflectingSurface, public engine::OverlapListener {
public:
    static void Describe(engine::Type<WaterAnimator>& type);

    WaterAnimator() : ReflectingSurface("_Reflection") {}

    /// The trigger along the surface. Only its height is the scene's to choose.
    engine::RectCollider& boxCollider();

    void Init();
    /// Raises the surface under the collider, or lowers it for a negative `velocity`.
    void ApplyVelocity(float velocity, const engine::Collider& collider);

    void OnStart() override { Init(); }
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnOverlapStay(engine::Collider& other) override;
    void OnDestroy() override;

    engine::Vec2 size{1, 1};
    /// x is the distance between the surface's columns.
    engine::Vec2 segmentSize{0.5f, 0.5f};
    /// Of the trigger and of the box that must be in view; x shifts the columns too.
    engine::Vec2 offset;
    /// A factor on both waves' speeds.
    float speed = 1;

    // For each wave: its radians in a unit of width, its height, and its radians in a second.
    float amplitudeA = 1;
    float waveScaleA = 0.1f;
    float speedA = 1;
    float amplitudeB = 1;
    float waveScaleB = 0.1f;
    float speedB = 1;

private:
    float ColumnX(int column) const { return minColliderX + static_cast<float>(column) * segmentSize.x; }
    /// Across the part in view.
    float ColumnU(int column) const { return engine::InverseLerp(minRoundedX, maxRoundedX, ColumnX(column)); }
    float SurfaceHeight(int column) const;
    void FindVisibleColumns();
    void PlaceTrigger();
    void AimReflection();
    void BuildMesh(engine::Geometry& shape);
    void LayColumns(engine::Geometry& shape) const;
    void RaiseSurface(engine::Geometry& shape) const;
    void MirrorView(engine::Geometry& shape, const engine::Affine& mirror) const;

    engine::Ref<engine::RectCollider> _boxCollider;
    engine::Ref<engine::Mesh> mesh;
    float triggerHeight = 0;
    float minColliderX = 0;
    float maxColliderX = 0;
    int segmentsX = 0;  // The number of columns; 0 when there is no water.

    // The ripple's height and speed at each column.
    engine::List<float> currentNodeState;
    engine::List<float> velocityNodeState;
    float elapsedTimeA = 0;
    float elapsedTimeB = 0;

    // The part in view.
    bool frameUpdated = false;
    float minX = 0;
    float maxX = 0;
    float screenWidth = 0;
    int minSegmentX = 0;
    int maxSegmentX = 0;
    float minRoundedX = 0;
    float maxRoundedX = 0;

    // What the mesh was last laid out for: while the columns and the view stay, only the surface row is rewritten.
    struct Layout {
        int firstColumn = 0;
        int lastColumn = -1;
        float firstX = 0;
        float lastX = 0;
        float spacing = 0;
        float depth = 0;
        bool operator==(const Layout&) const = default;
    };
    Layout laidOut;
    engine::Affine laidMirror;
};

}  // namespace Ruvek
