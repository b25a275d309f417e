#include "visuals/ropes/line_renderer.h"

#include "engine/content/type.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "visuals/late_order.h"

namespace Ruvek {
namespace {

/// Stores the value and tells whether it was there already.
template <class T>
bool Keep(T& slot, const T& value) {
    return std::exchange(slot, value) == value;
}

}  // namespace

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
    // The stroke is laid again only when what it is laid from has changed; most of the time its nodes stand still.
    bool same = laid && mesh && closeLine == laidClosed && _positions.size() == linePoints.size();
    _positions.resize(linePoints.size());
    halfWidths.resize(linePoints.size());
    _colors.resize(linePoints.size());
    for (std::size_t i = 0; i < linePoints.size(); ++i) {
        const LineRendererPoint& entry = linePoints[i];
        if (!entry.point) {
            laid = false;
            return;
        }
        same &= Keep(_positions[i], GetNode().PointToLocal(entry.point->Position()));
        same &= Keep(halfWidths[i], entry.size / 2);
        same &= Keep(_colors[i], ToColor32(entry.color));
    }
    if (same) return;
    if (!mesh) mesh = engine::Mesh::Create();
    const StrokeMeshOptions options{.renormalizeAverage = true, .closeLine = closeLine};
    StrokeMeshUtils::Line(_positions, halfWidths, _colors, options, buffers, *mesh);
    // Too few points are warned about in each frame, as nothing was laid.
    laid = linePoints.size() >= 2;
    laidClosed = closeLine;
}

}  // namespace Ruvek
