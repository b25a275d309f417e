/*
 * Shows a picture through its cached triangles, picked by the painter's scale, and reports its
 * frame as bounds; with no picture set it paints nothing.
 */
#include "engine/render/vector/picture_drawer.h"

#include "engine/content/type.h"
#include "engine/render/vector/picture.h"

namespace engine {

RUVEK_REGISTER(PictureDrawer);

void PictureDrawer::Describe(Type<PictureDrawer>& type) {
    type.Base<Drawer>().Field("picture", &PictureDrawer::picture);
}

std::optional<Box> PictureDrawer::LocalBounds() {
    if (!picture) return {};
    return Box::FromRect(picture->Frame());
}

void PictureDrawer::Paint(Painter& painter) {
    if (picture) PaintGeometry(painter, GeometryOn(painter));
}

// Does not check `picture`, so callers test it first, as Paint does.
const Geometry& PictureDrawer::GeometryOn(const Painter& painter) const {
    return picture->GeometryFor(painter.PixelsPerUnit(ToWorld()));
}

}  // namespace engine
