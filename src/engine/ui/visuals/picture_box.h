#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {

class Picture;

/// Shows a vector picture's view box in the rectangle, or nothing when it has none. With `Cover` the picture sticks
/// out, unless a `ClipMask` or the screen's edge cuts it.
class PictureBox : public Visual {
public:
    static void Describe(Type<PictureBox>& type);

    void Paint(CanvasPainter& painter) override;

    Ref<Picture> picture;
    PictureFit fit = PictureFit::Inside;
};

}  // namespace engine
