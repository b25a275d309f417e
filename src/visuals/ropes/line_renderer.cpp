#include "visuals/ropes/line_renderer.h"

#include "engine/content/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "visuals/late_order.h"

namespace Ruvek {

void LineRendererPoint::Describe(engine::Type<LineRendererPoint>& type) {
    type.Field("point", &LineRendererPoint::point)
        .Field("color", &LineRendererPoint::color)
        .Field("size", &LineRendererPoint::size);
}

RUVEK_REGISTER(LineRenderer);

void LineRenderer::Describe(engine::Type<LineRenderer>& type) {
    type.Field("points", &LineRenderer::points)
        .Field("mr", &LineRenderer::mr)
        .Order(engine::Hook::LateFrame, LateOrder::kMeshes);
}

void LineRenderer::Init() {
    if (!mr) mr = GetNode().GetOrAdd<engine::MeshDrawer>();
}

void LineRenderer::OnDestroy() {
    engine::Destroy(mesh);
}

void LineRenderer::UpdateMesh() {
    if (points.empty()) return;
    Line(points, false);
    // Until a stroke has been laid there is nothing to show.
    if (mesh && !mesh->Shape().vertices.empty()) mr->mesh = mesh;
}

void LineRenderer::Line(std::span<const LineRendererPoint> linePoints, bool closeLine) {
    _positions.clear();
    halfWidths.clear();
    _colors.clear();
    for (const LineRendererPoint& entry : linePoints) {
        if (!entry.point) return;
        _positions.push_back(GetNode().PointToLocal(entry.point->Position()));
        halfWidths.push_back(entry.size / 2);
        _colors.push_back(ToColor32(entry.color));
    }
    if (!mesh) mesh = engine::Mesh::Create();
    const StrokeMeshOptions options{.renormalizeAverage = true, .closeLine = closeLine};
    StrokeMeshUtils::Line(_positions, halfWidths, _colors, options, buffers, *mesh);
}

}  // namespace Ruvek
