/*
 * Makes both masks' settings available to content; `CanvasPainter` applies them to painting and
 * `CanvasRayCaster` to pointers.
 */
#include "engine/ui/canvas/masks.h"

#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(ClipMask);
RUVEK_REGISTER(ShapeMask);

void ClipMask::Describe(Type<ClipMask>& type) {
    type.Field("window", &ClipMask::window).Field("fade", &ClipMask::fade);
}

void ShapeMask::Describe(Type<ShapeMask>& type) {
    type.Field("showsShape", &ShapeMask::showsShape);
}

}  // namespace engine
