#pragma once

#include "engine/math/affine.h"
#include "engine/render/vector/terrain/terrain_style.h"

namespace engine {

class TerrainOutline;

/// One of the pictures strewn over the ground, in the terrain's space.
struct TerrainProp {
    Ref<Picture> picture;
    TerrainScatter::Place place;
    Affine placement;
    Rect bounds;
};

/// The style's scatter, from back to front. The same `seed` gives the same props in the same places.
List<TerrainProp> ScatterProps(const TerrainOutline& outline, const TerrainStyle& style, int seed);

}  // namespace engine
