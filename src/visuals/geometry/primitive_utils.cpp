/*
 * Builds flat meshes and shifts lists of points. Both kinds of quad fill a geometry and move it
 * into a new mesh: the plain one has four fixed corners, while the grid shares its vertices
 * between neighbouring cells.
 */
#include "visuals/geometry/primitive_utils.h"

#include "engine/render/mesh.h"

namespace Ruvek::PrimitiveUtils {

using engine::List;
using engine::Mesh;
using engine::Ref;
using engine::Vec2;
using engine::Vec3;

Ref<Mesh> Quad(float size) {
    return Quad(Vec2(size));
}

Ref<Mesh> Quad(Vec2 size) {
    constexpr engine::Color32 kBlack{0, 0, 0, 255};
    engine::Geometry quad;
    for (const Vec2& uv : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)}) {
        // Maps 0..1 to -size..size: with a size of 1, uv (0, 1) lands at (-1, 1), so a side is 2
        // long.
        quad.AddVertex(engine::ToVec3((2.f * uv - 1.f) * size), kBlack, uv);
    }
    // Both triangles run clockwise, as those of the grid do for a positive size; keep the two
    // alike.
    quad.triangles = {0, 1, 2, 1, 3, 2};
    return Mesh::Create(std::move(quad));
}

Ref<Mesh> Quad(Vec2 size, int hSegments, int vSegments, Vec3 anchorOffset, engine::Color32 color) {
    // At least one cell each way, which also keeps the division for `uv` away from zero.
    const int columns = std::max(hSegments, 1);
    const int rows = std::max(vSegments, 1);
    engine::Geometry grid;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv = Vec2(column, row) / Vec2(columns, rows);
            const int corner = grid.AddVertex(anchorOffset + engine::ToVec3((uv - 0.5f) * size), color, uv);
            // The last row and column start no cell; they only close the ones before. The others
            // name vertices that are yet to be added: with 2 columns, corner 0 uses vertex 3, the
            // first of the next row.
            if (row == rows || column == columns) continue;
            const int above = corner + columns + 1;
            grid.AddTriangle(corner, above, corner + 1);
            grid.AddTriangle(above, above + 1, corner + 1);
        }
    }
    return Mesh::Create(std::move(grid));
}

List<Vec2>& TranslateUV(List<Vec2>& uv, Vec2 offset, Vec2 scale) {
    for (Vec2& point : uv) point = point * scale + offset;
    return uv;
}

List<Vec3>& TranslateVertices(List<Vec3>& vertices, Vec3 offset, Vec3 scale) {
    for (Vec3& vertex : vertices) vertex = vertex * scale + offset;
    return vertices;
}

}  // namespace Ruvek::PrimitiveUtils
