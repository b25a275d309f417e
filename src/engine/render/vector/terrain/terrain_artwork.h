#pragma once

#include "engine/render/vector/artwork.h"

namespace engine {

class TerrainOutline;
class TerrainStyle;

/// The ground's fill, strata and bands as vector shapes. The same `seed` gives the same picture.
Artwork TerrainArtwork(const TerrainOutline& outline, const TerrainStyle& style, int seed);

}  // namespace engine
