#pragma once

#include <span>

#include "engine/base/list.h"
#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

/// The texture coordinates of a whole texture; (0, 0) is its bottom left corner.
inline constexpr Rect kWholeTexture{0, 0, 1, 1};

/// Triangles as a plain value. Both faces are drawn, in the order of `triangles`.
/// Where a vertex has no entry in `colors`, `uv` or `uv2`, it is white or at (0, 0).
struct Geometry {
    List<Vec3> vertices;
    List<Color32> colors;
    List<Vec2> uv;
    List<Vec2> uv2;
    /// Three indices into `vertices` for each triangle.
    List<int> triangles;
    /// Cuts `triangles` into sub-meshes: where each one after the first begins.
    List<int> partStarts;

    /// Keeps the memory, so that building again allocates nothing.
    void Clear();

    /// Returns the new vertex's index.
    int AddVertex(Vec3 position, Color32 color = {}, Vec2 texturePoint = {});
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Rect& rect, Color32 color = {}, const Rect& textureRect = kWholeTexture);

    /// Triangles added from now on belong to a new sub-mesh.
    void BeginPart() { partStarts.push_back(triangles.Count()); }
    int PartCount() const { return partStarts.Count() + 1; }
    std::span<const int> Part(int index) const;

    /// The box around the vertices; a point at the origin if there are none.
    Box Measure() const;
};

}  // namespace engine
