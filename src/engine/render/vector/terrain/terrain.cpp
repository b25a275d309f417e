/*
 * Keeps the editable points of a piece of ground and derives two things from their outline: a
 * `TerrainLook` for drawing and the paths of a collider. The look is built on demand by
 * `LocalBounds` or `Paint` and kept until `Rebuild` drops it, so new points, style, rounding or
 * seed do not show before then. Material and tint are passed at each paint and need no rebuild.
 */
#include "engine/render/vector/terrain/terrain.h"

#include "engine/content/type.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/material.h"
#include "engine/render/vector/terrain/terrain_look.h"

namespace engine {
namespace {

constexpr float kColliderTolerance = 0.004f;

}  // namespace

RUVEK_REGISTER(Terrain);

void Terrain::Describe(Type<Terrain>& type) {
    type.Base<Drawer>()
        .Field("style", &Terrain::style)
        .Field("points", &Terrain::points)
        .Field("rounding", &Terrain::rounding)
        .Field("seed", &Terrain::seed)
        .Field("solid", &Terrain::solid);
}

// Defined here because destroying `look` needs the complete `TerrainLook`, which the header only
// declares.
Terrain::Terrain() = default;
Terrain::~Terrain() = default;

void Terrain::AddPoint(Vec2 point) {
    points.push_back({point});
}

void Terrain::InsertPoint(Vec2 point) {
    const auto distanceToEdgeBefore = [&](int index) {
        return DistanceToSegment(point, points[index - 1].position, points[index % points.Count()].position);
    };
    // Starts with the closing edge, from the last point to the first; `%` wraps its end to index
    // 0. With fewer than two points the loop is skipped and the point is appended.
    int place = points.Count();
    for (int index = 1; index < points.Count(); ++index) {
        if (distanceToEdgeBefore(index) < distanceToEdgeBefore(place)) place = index;
    }
    points.insert(points.begin() + place, {point});
}

void Terrain::ClearPoints() {
    points.clear();
}

void Terrain::Rebuild() {
    look.reset();
}

void Terrain::RecreateCollider() {
    if (!solid) return;
    const Polyline border = Simplified(TerrainOutline(points, rounding).Loop(), kColliderTolerance);
    GetNode().GetOrAdd<PolygonCollider>()->SetPaths({border.points});
}

void Terrain::OnWake() {
    RecreateCollider();
}

std::optional<Box> Terrain::LocalBounds() {
    if (!style) return {};
    return Box::FromRect(Look().Bounds());
}

void Terrain::Paint(Painter& painter) {
    if (style) Look().Paint(painter, ToWorld(), {.material = material.Get(), .tint = color});
}

// Dereferences `style`, so callers check it first.
TerrainLook& Terrain::Look() {
    if (!look) look = std::make_unique<TerrainLook>(TerrainOutline(points, rounding), *style, seed);
    return *look;
}

}  // namespace engine
