#pragma once

#include "engine/render/geometry.h"
#include "engine/render/vector/artwork.h"

namespace engine {

/// Turns an artwork into triangles that look smooth without multisampling where one pixel measures `pixel` in the
/// artwork's space. Only the part within `window` is made, and neighbouring windows meet without a seam.
Geometry Tessellate(const Artwork& artwork, float pixel, const Rect& window);

}  // namespace engine
