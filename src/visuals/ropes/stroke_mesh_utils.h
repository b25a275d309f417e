#pragma once

#include <span>

#include "engine/base/list.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/event.h"

namespace engine {
class Mesh;
class PolygonCollider;
}  // namespace engine

namespace Ruvek {

struct StrokeMeshOptions {
    /// Half the number of vertices across; at least 1.
    int tessellation = 1;
    /// Keeps the full width at bends, where the ribbon would otherwise narrow.
    bool renormalizeAverage = false;
    /// Joins the first and last rows. A closed line has no caps.
    bool closeLine = false;

    /// A cap is a sub-mesh of its own, with the whole texture. Its size is a multiple of the stroke's width.
    bool head = false;
    float headSize = 1;
    float headLength = 1;
    bool tail = false;
    float tailSize = 1;
    float tailLength = 1;

    /// Before these, u runs from 0 to 1 across the ribbon and v along it.
    engine::Vec2 lineUVScale{1, 1};
    engine::Vec2 lineUVOffset;
    /// Fills the second channel with u and the plain fraction of the length.
    bool uv2FromLength = false;

    /// Gets a simplified outline of the ribbon as its first path.
    engine::PolygonCollider* colliders = nullptr;
    float colliderPrecision = 0.1f;
    float colliderSize = 1;

    /// Raised once the directions are known. A listener may change the points and half-widths in place.
    const engine::Event<>* onPreRender = nullptr;
};

/// What a stroke's owner keeps between builds, so that building again allocates nothing.
struct StrokeMeshBuffers {
    /// The direction in which the line arrives at each point, and from how far.
    engine::List<engine::Vec2> _normals;
    engine::List<float> _magnitudes;
    engine::List<engine::Vec2> colliderPoints;
    engine::List<int> keptPoints;
};

namespace StrokeMeshUtils {

/// Rebuilds `mesh` as a flat ribbon along the points. A single half-width or colour stands for all points.
/// With fewer than two points it warns and changes nothing.
void Line(std::span<const engine::Vec2> points, std::span<const float> halfWidths,
          std::span<const engine::Color32> colors, const StrokeMeshOptions& options, StrokeMeshBuffers& buffers,
          engine::Mesh& mesh);
void Line(std::span<const engine::Vec3> points, std::span<const float> halfWidths,
          std::span<const engine::Color32> colors, const StrokeMeshOptions& options, StrokeMeshBuffers& buffers,
          engine::Mesh& mesh);

/// The length of the straight pieces between the points.
float Length(std::span<const engine::Vec2> points);

}  // namespace StrokeMeshUtils
}  // namespace Ruvek
