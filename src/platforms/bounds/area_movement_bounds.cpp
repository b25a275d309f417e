/*
 * Keeps dragged points inside a polygon and draws the polygon's edge as a line that can fade in
 * and out. A wanted point is tested with OverlapPoint and, if outside, replaced by the nearest
 * point of the edge; nothing is remembered between calls. The drawing is separate: OnWake builds
 * the outline mesh once and sets up a tween, Fade starts that tween in either direction, and the
 * tween passes its progress to Reveal.
 */
#include "platforms/bounds/area_movement_bounds.h"

#include "engine/content/type.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "visuals/ropes/stroke_mesh_utils.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kFadeSeconds = 0.5f;
constexpr std::string_view kMask = "_MaskTex";

// Projects `point` on the segment as a fraction of its length: for (0,0) to (4,0) and the point
// (1,3) that is 4 / 16 = 0.25, so (1,0). Two equal corners would divide by zero, hence the early
// answer.
Vec2 NearestOnSegment(Vec2 start, Vec2 end, Vec2 point) {
    const float lengthSquared = engine::LengthSquared(end - start);
    return lengthSquared == 0 ? start
                              : engine::Lerp(start, end, engine::Dot(point - start, end - start) / lengthSquared);
}

Vec2 NearestOnEdge(const engine::List<Vec2>& polygon, Vec2 point) {
    Vec2 nearest = point;
    float leastDistance = engine::kInfinity;
    // Starting from the last corner makes the closing edge the first one tested. The polygon needs
    // at least one corner for this.
    Vec2 previous = polygon.back();
    for (const Vec2& corner : polygon) {
        const Vec2 candidate = NearestOnSegment(std::exchange(previous, corner), corner, point);
        if (const float distance = engine::Distance(candidate, point); distance < leastDistance) {
            leastDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

}  // namespace

RUVEK_REGISTER(AreaMovementBounds);

void AreaMovementBounds::Describe(engine::Type<AreaMovementBounds>& type) {
    type.Base<AbstractMovementBounds>()
        .Field("lineCornerSegments", &AreaMovementBounds::lineCornerSegments)
        .Field("lineCornerRadius", &AreaMovementBounds::lineCornerRadius)
        .Field("lineSize", &AreaMovementBounds::lineSize)
        .Field("uvScale", &AreaMovementBounds::uvScale)
        .Field("uvOffset", &AreaMovementBounds::uvOffset)
        .Field("polygonCollider2D", &AreaMovementBounds::polygonCollider2D)
        .Field("mr", &AreaMovementBounds::mr);
}

Vec2 AreaMovementBounds::MovePoint(Vec2 /*from*/, Vec2 to) {
    if (OverlapPoint(to)) return to;
    // The corners are in the node's space, so the point is taken there and the answer brought
    // back.
    return GetNode().PointToWorld(NearestOnEdge(polygonCollider2D->Paths().front(), GetNode().PointToLocal(to)));
}

Vec2 AreaMovementBounds::Advance(Vec2 velocity, Vec2 lastPosition) {
    return MovePoint(lastPosition, lastPosition + velocity);
}

bool AreaMovementBounds::OverlapPoint(Vec2 point) const {
    return polygonCollider2D->Contains(point);
}

void AreaMovementBounds::OnWake() {
    if (!polygonCollider2D) polygonCollider2D = Get<engine::PolygonCollider>();
    if (!mr) mr = GetNode().GetOrAdd<engine::MeshDrawer>();
    // The fade is written into the material, which other areas may have too.
    if (mr->material) mr->material = engine::Clone(mr->material);
    UpdateMesh();

    tween.emplace(*this, kFadeSeconds);
    tween->OnUpdate = [this](TinyTween& fade) { Reveal(fade.easingProgress()); };
    tween->target = this;
    tween->Stop();
}

void AreaMovementBounds::OnEnable() {
    Reveal(0);
}

void AreaMovementBounds::UpdateMesh() {
    const auto& corners = polygonCollider2D->Paths().front();
    const auto cornerAt = [&](int index) { return corners[engine::WrapIndex(index, corners.Count())]; };
    engine::List<Vec2> outline;
    for (int i = 0; i < corners.Count(); ++i) CreateLineCorner(cornerAt(i - 1), corners[i], cornerAt(i + 1), outline);
    if (!outline.empty()) outline.push_back(outline.front());
    CreateLine(outline);
}

// A quadratic curve that is pulled towards the corner. For (0,0), (1,0), (1,1) with radius 0.1 and
// 3 segments it gives (0.9,0), (0.975,0.025) and (1,0.1). With a single segment the divisor of `t`
// would be zero.
void AreaMovementBounds::CreateLineCorner(Vec2 previous, Vec2 corner, Vec2 next, engine::List<Vec2>& points) const {
    if (lineCornerSegments < 2) return points.push_back(corner);
    const Vec2 before = corner - engine::Normalized(corner - previous) * lineCornerRadius;
    const Vec2 after = corner + engine::Normalized(next - corner) * lineCornerRadius;
    for (int i = 0; i < lineCornerSegments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(lineCornerSegments - 1);
        points.push_back(engine::Lerp(engine::Lerp(before, corner, t), engine::Lerp(corner, after, t), t));
    }
}

void AreaMovementBounds::CreateLine(const engine::List<Vec2>& fullPositions) {
    // The scale along the line grows with its length, so the texture repeats instead of
    // stretching: `uvScale` (1, 0.5) on 12 units gives (1, 6).
    const StrokeMeshOptions options{.closeLine = true,
                                    .lineUVScale = uvScale * Vec2(1, StrokeMeshUtils::Length(fullPositions)),
                                    .lineUVOffset = uvOffset,
                                    .uv2FromLength = true};
    StrokeMeshBuffers buffers;
    StrokeMeshUtils::Line(fullPositions, std::array{lineSize / 2}, std::array{engine::Color32()}, options, buffers,
                          mr->OwnMesh());
}

void AreaMovementBounds::Fade(bool in) {
    if (!tween) return;
    tween->direction = in;
    // CloudController calls HideBounds in every frame in which nothing is pressed, so a fade that
    // is already at its end must not be played again.
    if (tween->normalizedProgress() != (in ? 1.f : 0.f)) tween->Play();
}

void AreaMovementBounds::Reveal(float share) {
    mr->SetEnabled(share != 0);
    // The mask slides from offset 1 to 0 as the outline appears; a share of 0.25 gives 0.75.
    if (mr->material && mr->material->HasProperty(kMask)) mr->material->SetTextureOffset(kMask, {0, 1 - share});
}

}  // namespace Ruvek
