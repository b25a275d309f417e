/*
 * Works out a sprite's rectangle in pixels, in texture coordinates and in world units. LocalRect
 * builds on PixelRect, which falls back to the whole texture without an area, and to zero size
 * without either.
 */
#include "engine/render/sprite.h"

#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/render/texture.h"

namespace engine {

RUVEK_REGISTER(Sprite);

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("area", &Sprite::area)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

Ref<Sprite> Sprite::Create(const Ref<Texture>& texture) {
    const Ref<Sprite> sprite = Assets::Create<Sprite>(texture->Name());
    sprite->texture = texture;
    return sprite;
}

Rect Sprite::PixelRect() const {
    return area.value_or(Rect::FromCorners({}, texture ? texture->Size() : Vec2()));
}

Rect Sprite::TextureRect() const {
    if (!area || !texture) return {0, 0, 1, 1};
    return Rect::FromCorners(area->Min() / texture->Size(), area->Max() / texture->Size());
}

Rect Sprite::LocalRect() const {
    const Vec2 size = PixelRect().Size() / pixelsPerUnit;
    // A picture of 200 by 100 pixels at 100 per unit with a centred pivot runs from (-1, -0.5) to
    // (1, 0.5).
    return Rect::FromCorners(-pivot * size, (1.f - pivot) * size);
}

}  // namespace engine
