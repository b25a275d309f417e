#pragma once

#include "engine/render/vector/picture_drawer.h"

namespace engine {

/// A picture whose material's texture is laid out in the world instead of over the picture, so that moving
/// `position` slides a pattern or a spot of light across it.
class TexturedPictureDrawer : public PictureDrawer {
public:
    static void Describe(Type<TexturedPictureDrawer>& type);

    void Paint(Painter& painter) override;

    Vec2 position;    ///< Of the texture's centre, in the world.
    Vec2 size{1, 1};  ///< Of the texture, in world units.

private:
    Geometry mapped;
};

}  // namespace engine
