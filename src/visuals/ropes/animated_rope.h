#pragma once

#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/scene/component.h"
#include "visuals/ropes/rope_spline.h"
#include "visuals/ropes/stroke_mesh_utils.h"

namespace engine {
class MeshDrawer;
}

namespace Ruvek {

class AnimatedRopeHandle;

/// Draws a smooth stroke through its handles, with the `MeshDrawer` on its node. It is rebuilt only when a handle
/// changes or after `SetDirty`: when the rope's own node moves, the finished mesh just moves with it. In between it
/// rests, and its handles wake it.
class AnimatedRope : public engine::Component {
public:
    static void Describe(engine::Type<AnimatedRope>& type);

    void Init();
    /// Call it after changing one of the rope's own fields, `_handles` too.
    void SetDirty() {
        _isDirty = true;
        Wake(engine::Hook::LateFrame);
    }
    /// Rebuilds if anything is dirty, or when forced. An empty handle slot leaves the old mesh standing.
    void CreateLine(bool force);
    void GenerateMesh();

    /// The samples of the last rebuild, in the rope's space. An `onPreRender` listener may change them.
    std::span<engine::Vec2> fullPositions() { return _fullPositions; }
    /// Half-widths.
    std::span<float> strokeWidths() { return _strokeWidths; }
    std::span<engine::Color32> colors() { return _controlColors; }
    /// The direction along the rope at each sample.
    std::span<const engine::Vec2> normals() const { return buffers._normals; }
    /// Straight from handle to handle.
    float ropeLength() const { return _ropeLength; }

    void OnWake() override { Init(); }
    void OnEnable() override { Init(); }
    void OnLateFrame() override;
    /// Its length is measured in its own space.
    void OnMoved() override { Wake(engine::Hook::LateFrame); }
    void OnDestroy() override;

    /// Raised in each rebuild, before the vertices are laid.
    engine::Event<> onPreRender;
    /// Call `SetDirty` after changing it.
    engine::List<engine::Ref<AnimatedRopeHandle>> _handles;
    int tessellation = 1;
    /// Samples for each handle on a rope 10 units long. A shorter rope gets fewer in proportion.
    int lineSmoothness = 1;
    bool head = false;
    float headSize = 1;
    float headLength = 1;
    bool tail = false;
    float tailSize = 1;
    float tailLength = 1;
    engine::Curve strokeWidth = engine::Curve::Flat(1);
    float strokeScale = 1;
    engine::Gradient gradient;
    engine::Color color;
    engine::Vec2 uvScale{1, 1};
    engine::Vec2 uvOffset;
    bool uvScaleByLength = false;
    bool colliders = false;
    float colliderPrecision = 0.1f;
    float colliderSize = 1;
    bool closeLine = false;
    engine::Ref<engine::MeshDrawer> meshRenderer;
    engine::Ref<engine::PolygonCollider> polygonCollider;

private:
    /// False at an empty slot.
    bool ReadHandles();
    /// Whether the next frame would find all as it is now, unless a handle, the node or `SetDirty` says otherwise.
    bool MayRest() const;
    void RestUntilChanged();
    void Sample();

    engine::Ref<engine::Mesh> mesh;
    engine::List<engine::Vec2> controlPositions;
    engine::List<engine::Vec2> _fullPositions;
    engine::List<float> _strokeWidths;
    engine::List<engine::Color32> _controlColors;
    RopeSpline spline;
    StrokeMeshBuffers buffers;
    float _ropeLength = 0;
    bool _isDirty = false;
};

}  // namespace Ruvek
