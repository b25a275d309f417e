#pragma once

#include <optional>

#include "engine/content/asset.h"
#include "engine/math/rect.h"

namespace engine {

class Texture;

/// A rectangle of a texture, with a size in the world.
class Sprite : public Asset {
public:
    static void Describe(Type<Sprite>& type);

    static Ref<Sprite> Create(const Ref<Texture>& texture);

    /// In the texture's pixels.
    Rect PixelRect() const;
    /// In texture coordinates.
    Rect TextureRect() const;
    /// In world units, with the pivot at the origin.
    Rect LocalRect() const;

    Ref<Texture> texture;
    /// In pixels from the bottom left; the whole texture if there is none.
    std::optional<Rect> area;
    /// As a fraction of the size.
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;
    /// The left, bottom, right and top margins, in pixels, that slicing does not stretch.
    Vec4 border;
};

}  // namespace engine
