#pragma once

#include "engine/content/asset.h"
#include "engine/render/vector/artwork.h"
#include "engine/render/vector/geometry_cache.h"

namespace engine {

/// A vector picture, read from an SVG file. 100 SVG units make one world unit, y points up, and the SVG's
/// own (0, 0) is the pivot. See docs/content/pictures.md.
class Picture : public Asset {
public:
    static void Describe(Type<Picture>& type);

    void Decode(std::string_view bytes) override;

    /// The SVG's view box in world units around the pivot. Nothing is drawn outside it.
    Rect Frame() const { return artwork.frame; }

    /// Triangles with vertex colours, in world units around the pivot; their texture coordinates span the frame.
    /// Curves and soft edges suit `pixelsPerUnit`, the size on screen of one of those units. This is cheap to ask
    /// every frame: each class of size is tessellated once, and the result lasts as long as the picture.
    const Geometry& GeometryFor(float pixelsPerUnit) const;

private:
    Artwork artwork;
    mutable GeometryCache cache;
};

}  // namespace engine
