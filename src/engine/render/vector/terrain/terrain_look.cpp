/*
 * Builds the ground's artwork and props once, then paints them in three layers: props placed
 * behind, the ground's strips, and the remaining props.
 */
#include "engine/render/vector/terrain/terrain_look.h"

#include "engine/render/vector/picture.h"
#include "engine/render/vector/terrain/terrain_artwork.h"

namespace engine {
namespace {

// Strips begin at whole numbers, so that one ends exactly where the next begins.
constexpr float kStripWidth = 8;

}  // namespace

// `bounds` starts as the artwork's frame, so `artwork` must stay declared before it. Strips are
// cut before props widen `bounds`, and so cover the artwork alone. A frame from -3.5 to 10 gives
// strips beginning at -4 and 4.
TerrainLook::TerrainLook(const TerrainOutline& outline, const TerrainStyle& style, int seed)
    : artwork(TerrainArtwork(outline, style, seed)), props(ScatterProps(outline, style, seed)), bounds(artwork.frame) {
    for (float left = std::floor(bounds.x); left < bounds.Max().x; left += kStripWidth) {
        strips.push_back({{left, bounds.y, kStripWidth, bounds.height}});
    }
    for (const TerrainProp& prop : props) bounds = bounds.Including(prop.bounds);
}

void TerrainLook::Paint(Painter& painter, const Mat4& toWorld, const Brush& brush) {
    PaintProps(painter, toWorld, brush, true);
    const float pixelsPerUnit = painter.PixelsPerUnit(toWorld);
    const Frustum shown = painter.ShownPart(toWorld);
    // Taken by reference, so that what a strip's cache holds lasts beyond this paint.
    for (Strip& strip : strips) {
        if (!shown.Touches(Box::FromRect(strip.window))) continue;
        painter.Draw(strip.cache.For(artwork, strip.window, pixelsPerUnit), toWorld, brush);
    }
    PaintProps(painter, toWorld, brush, false);
}

void TerrainLook::PaintProps(Painter& painter, const Mat4& toWorld, const Brush& brush, bool behind) const {
    const Frustum shown = painter.ShownPart(toWorld);
    for (const TerrainProp& prop : props) {
        // Passes over props that belong to the other of the two calls in `Paint`.
        if ((prop.place == TerrainScatter::Place::Behind) != behind) continue;
        if (!prop.picture || !shown.Touches(Box::FromRect(prop.bounds))) continue;
        // Detail is chosen from the prop's own placement, so its scale counts as well as the
        // terrain's.
        const Mat4 placement = toWorld * prop.placement.ToMatrix();
        painter.Draw(prop.picture->GeometryFor(painter.PixelsPerUnit(placement)), placement, brush);
    }
}

}  // namespace engine
