#pragma once

#include "engine/scene/component.h"
#include "visuals/ropes/stroke_mesh_utils.h"

namespace engine {
class MeshDrawer;
}

namespace Ruvek {

struct LineRendererPoint {
    static void Describe(engine::Type<LineRendererPoint>& type);

    engine::Ref<engine::Node> point;
    engine::Color color;
    /// The full width.
    float size = 1;
};

/// Draws straight strokes from node to node, anew in each frame in which one of them has moved or changed.
class LineRenderer : public engine::Component {
public:
    static void Describe(engine::Type<LineRenderer>& type);

    void Init();
    void UpdateMesh();
    /// While one of the nodes is missing, the old mesh stands.
    void Line(std::span<const LineRendererPoint> linePoints, bool closeLine);

    void OnWake() override { Init(); }
    void OnLateFrame() override { UpdateMesh(); }
    void OnDestroy() override;

    engine::List<LineRendererPoint> points;
    engine::Ref<engine::MeshDrawer> mr;

private:
    engine::Ref<engine::Mesh> mesh;
    // What the mesh was laid from.
    bool laid = false;
    bool laidClosed = false;
    engine::List<engine::Vec3> _positions;
    engine::List<float> halfWidths;
    engine::List<engine::Color32> _colors;
    StrokeMeshBuffers buffers;
};

}  // namespace Ruvek
