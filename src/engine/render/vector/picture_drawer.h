#pragma once

#include "engine/render/drawer.h"

namespace engine {

class Picture;

/// Draws a vector picture with its pivot at the node. `color` tints and fades it.
class PictureDrawer : public Drawer {
public:
    static void Describe(Type<PictureDrawer>& type);

    std::optional<Box> LocalBounds() override;
    void Paint(Painter& painter) override;

    Ref<Picture> picture;

protected:
    /// The picture's triangles for the size at which `painter` shows it.
    const Geometry& GeometryOn(const Painter& painter) const;
};

}  // namespace engine
