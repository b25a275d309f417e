#pragma once

#include "engine/render/painter.h"
#include "engine/render/vector/artwork.h"
#include "engine/render/vector/geometry_cache.h"
#include "engine/render/vector/terrain/terrain_props.h"

namespace engine {

/// The picture of a piece of ground. It is cut into upright strips, and a strip is neither tessellated nor drawn
/// until it is on screen.
class TerrainLook {
public:
    TerrainLook(const TerrainOutline& outline, const TerrainStyle& style, int seed);

    const Rect& Bounds() const { return bounds; }
    void Paint(Painter& painter, const Mat4& toWorld, const Brush& brush);

private:
    struct Strip {
        Rect window;
        GeometryCache cache;
    };

    void PaintProps(Painter& painter, const Mat4& toWorld, const Brush& brush, bool behind) const;

    Artwork artwork;
    List<Strip> strips;
    List<TerrainProp> props;
    Rect bounds;
};

}  // namespace engine
