#pragma once

#include <map>

#include "engine/render/geometry.h"

namespace engine {

struct Artwork;

/// Keeps the triangles of one window of an artwork. A soft edge must be about a pixel wide and a small picture needs
/// few corners, so there is one set for each class of size on screen, made when it is first asked for.
class GeometryCache {
public:
    /// The result stays where it is for as long as the cache does.
    const Geometry& For(const Artwork& artwork, const Rect& window, float pixelsPerUnit);

private:
    std::map<int, Geometry> bySizeClass;
};

}  // namespace engine
