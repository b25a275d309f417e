/*
 * Draws a sprite as one textured quad and reports the same rectangle as its bounds. Without a
 * sprite there are no bounds, and Paint needs one set.
 */
#include "engine/render/sprite_drawer.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {

RUVEK_REGISTER(SpriteDrawer);

void SpriteDrawer::Describe(Type<SpriteDrawer>& type) {
    type.Base<Drawer>().Field("sprite", &SpriteDrawer::sprite);
}

std::optional<Box> SpriteDrawer::LocalBounds() {
    if (!sprite) return std::nullopt;
    const Rect rect = sprite->LocalRect();
    return Box{ToVec3(rect.Min()), ToVec3(rect.Max())};
}

void SpriteDrawer::Paint(Painter& painter) {
    // Rebuilt on each call, so changes to the sprite show.
    quad.Clear();
    quad.AddQuad(sprite->LocalRect(), {}, sprite->TextureRect());
    PaintGeometry(painter, quad, sprite->texture.Get());
}

}  // namespace engine
