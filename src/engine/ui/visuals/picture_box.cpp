/*
 * Draws a vector picture's own geometry with a scale and an offset that put its frame where
 * `FitPicture` says, so the painter's blank mesh is not used.
 */
#include "engine/ui/visuals/picture_box.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/canvas/canvas_painter.h"

namespace engine {

RUVEK_REGISTER(PictureBox);

void PictureBox::Describe(Type<PictureBox>& type) {
    type.Base<Visual>().Field("picture", &PictureBox::picture).Field("fit", &PictureBox::fit);
}

void PictureBox::Paint(CanvasPainter& painter) {
    if (!picture || color.a <= 0) return;
    const Rect frame = picture->Frame();
    const Rect rect = FitPicture(frame.Size(), Area().LocalRect(), fit, Area().Pivot());
    if (rect.width <= 0 || rect.height <= 0) return;

    const Vec2 scale = rect.Size() / frame.Size();
    // The offset allows for a frame that does not start at zero: with a frame from 10, a scale of
    // 2 and a rectangle from 50 it is 30, as 10 * 2 + 30 = 50.
    const Affine placement = Affine::Compose(rect.Min() - frame.Min() * scale, 0, scale);
    const Geometry& mesh = picture->GeometryFor(painter.PixelsPerUnit() * std::max(scale.x, scale.y));
    painter.Draw(mesh, {.material = material.Get(), .tint = color}, placement);
}

}  // namespace engine
