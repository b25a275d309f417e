/*
 * Paints a picture with texture coordinates worked out afresh from where its vertices lie in the
 * world.
 */
#include "engine/render/vector/textured_picture_drawer.h"

#include "engine/content/type.h"
#include "engine/math/affine.h"

namespace engine {

RUVEK_REGISTER(TexturedPictureDrawer);

void TexturedPictureDrawer::Describe(Type<TexturedPictureDrawer>& type) {
    type.Base<PictureDrawer>()
        .Field("position", &TexturedPictureDrawer::position)
        .Field("size", &TexturedPictureDrawer::size);
}

void TexturedPictureDrawer::Paint(Painter& painter) {
    if (!picture) return;
    mapped = GeometryOn(painter);
    // Read from right to left: local to world, then world to texture. With position (2, 0) and
    // size (4, 2), the world point (0, -1) maps to (0, 0) and (4, 1) to (1, 1).
    const Affine toTexture = Affine::Compose(position - size / 2.f, 0, size).Inverse() * Affine::Flatten(ToWorld());
    for (int i = 0; i < mapped.vertices.Count(); ++i) mapped.uv[i] = toTexture.MapPoint(Vec2(mapped.vertices[i]));
    PaintGeometry(painter, mapped);
}

}  // namespace engine
