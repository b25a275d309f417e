/*
 * Draws a rounded rectangle into the painter's blank mesh, overriding `Paint` itself because the
 * shape's smoothness depends on the pixels per unit, which `BuildMesh` is not given.
 */
#include "engine/ui/visuals/panel.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/ui/canvas/canvas_painter.h"
#include "engine/ui/visuals/rounded_rect.h"

namespace engine {

RUVEK_REGISTER(Panel);

void Panel::Describe(Type<Panel>& type) {
    type.Base<Visual>()
        .Field("radius", &Panel::radius)
        .Field("outline", &Panel::outline)
        .Field("softness", &Panel::softness)
        .Field("bottomColor", &Panel::bottomColor);
}

void Panel::Paint(CanvasPainter& painter) {
    if (color.a <= 0) return;
    // A `color` alpha of 0.5 and a `bottomColor` alpha of 0.5 give 0.25 at the bottom, so fading
    // `color` fades the whole gradient.
    const Color bottom = bottomColor ? bottomColor->WithAlpha(bottomColor->a * color.a) : color;
    Geometry& mesh = painter.BlankMesh();
    RoundedRect{Area().LocalRect(), radius, outline, softness, color, bottom}.AddTo(mesh, painter.PixelsPerUnit());
    painter.Draw(mesh, {.material = material.Get()});
}

}  // namespace engine
