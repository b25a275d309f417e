/*
 * Builds indexed triangles in parallel lists and reads them back as sub-meshes or as a bounding
 * box.
 */
#include "engine/render/geometry.h"

#include <stdexcept>

namespace engine {

void Geometry::Clear() {
    vertices.clear();
    colors.clear();
    uv.clear();
    uv2.clear();
    triangles.clear();
    partStarts.clear();
}

int Geometry::AddVertex(Vec3 position, Color32 color, Vec2 texturePoint) {
    // The lists are public and may be shorter or longer than `vertices`. Evening them out first
    // makes the new entries land at the new vertex's index.
    colors.resize(vertices.size());
    uv.resize(vertices.size());
    vertices.push_back(position);
    colors.push_back(color);
    uv.push_back(texturePoint);
    return vertices.Count() - 1;
}

void Geometry::AddTriangle(int a, int b, int c) {
    triangles.insert(triangles.end(), {a, b, c});
}

void Geometry::AddQuad(const Rect& rect, Color32 color, const Rect& textureRect) {
    const int first = vertices.Count();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        AddVertex(ToVec3(rect.PointAt(corner)), color, textureRect.PointAt(corner));
    }
    // The corners run bottom left, top left, top right, bottom right, so the two triangles share
    // the diagonal from the first to the third.
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

std::span<const int> Geometry::Part(int index) const {
    // The first part has no entry of its own. With 12 indices and `partStarts` {6}, part 0 is 0 to
    // 6 and part 1 is 6 to 12.
    const int start = index == 0 ? 0 : partStarts[index - 1];
    const int end = index == partStarts.Count() ? triangles.Count() : partStarts[index];
    if (start < 0 || start > end || end > triangles.Count()) {
        throw std::out_of_range("a sub-mesh lies outside its mesh's triangles");
    }
    return std::span(triangles).subspan(start, end - start);
}

Box Geometry::Measure() const {
    if (vertices.empty()) return {};
    // Starting from a vertex, not from zero, keeps the origin out of the box.
    Box box{vertices[0], vertices[0]};
    for (const Vec3& vertex : vertices) box = {glm::min(box.min, vertex), glm::max(box.max, vertex)};
    return box;
}

}  // namespace engine
