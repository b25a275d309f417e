#pragma once

#include "engine/render/drawer.h"

namespace engine {

class Sprite;

/// Draws a sprite with its pivot at the node.
class SpriteDrawer : public Drawer {
public:
    static void Describe(Type<SpriteDrawer>& type);

    std::optional<Box> LocalBounds() override;
    void Paint(Painter& painter) override;

    Ref<Sprite> sprite;

private:
    Geometry quad;
};

}  // namespace engine
