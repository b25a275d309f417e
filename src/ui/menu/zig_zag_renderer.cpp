#include "ui/menu/zig_zag_renderer.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(ZigZagRenderer);

void ZigZagRenderer::Describe(engine::Type<ZigZagRenderer>& type) {
    type.Base<engine::Visual>().Field("strokeSize", &ZigZagRenderer::strokeSize);
}

void ZigZagRenderer::BuildMesh(engine::Geometry& mesh) {
    const engine::Rect rect = Area().LocalRect();
    const engine::Vec2 topLeft(rect.x, -rect.y);
    const engine::Color32 tint = engine::ToColor32(color);
    const auto& children = GetNode().Children();
    for (int i = 1; i < children.Count(); ++i) {
        const engine::Vec2 from = topLeft + engine::AnchoredRect::Of(*children[i - 1]).Offset();
        const engine::Vec2 to = topLeft + engine::AnchoredRect::Of(*children[i]).Offset();
        const engine::Vec2 back = engine::Normalized(from - to);
        const engine::Vec2 side = engine::Vec2(-back.y, back.x) * (strokeSize / 2);

        const int first = mesh.vertices.Count();
        for (const engine::Vec2& corner : {from - side, from + side, to + side, to - side}) {
            mesh.AddVertex({corner, 0}, tint);
        }
        mesh.AddTriangle(first, first + 1, first + 2);
        mesh.AddTriangle(first + 2, first + 3, first);
    }
}

}  // namespace Ruvek
