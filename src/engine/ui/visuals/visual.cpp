/*
 * Holds the painting that simple visuals share, and the helpers that place and cut their pictures.
 * `Paint` takes a blank mesh, has `BuildMesh` fill it and draws it with `MainTexture`, so a
 * derived class need only override the last two.
 */
#include "engine/ui/visuals/visual.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas_painter.h"

namespace engine {

void Visual::Describe(Type<Visual>& type) {
    type.Field("color", &Visual::color)
        .Property(
            "alpha", [](Visual& visual) { return visual.color.a; },
            [](Visual& visual, float alpha) { visual.color.a = alpha; })
        .Field("material", &Visual::material)
        .Field("blocksPointers", &Visual::blocksPointers);
}

void Visual::BuildMesh(Geometry& mesh) {
    mesh.AddQuad(Area().LocalRect(), ToColor32(color));
}

void Visual::Paint(CanvasPainter& painter) {
    if (color.a <= 0) return;
    Geometry& mesh = painter.BlankMesh();
    BuildMesh(mesh);
    painter.Draw(mesh, {.material = material.Get(), .texture = MainTexture().Get()});
}

Rect FitPicture(Vec2 size, const Rect& room, PictureFit fit, Vec2 pivot) {
    if (fit == PictureFit::Stretch || size.x <= 0 || size.y <= 0) return room;
    const Vec2 ratio = room.Size() / size;
    // A 200 by 100 picture in a 100 by 100 room has ratios 0.5 and 1: `Inside` makes it 100 by 50,
    // `Cover` leaves it 200 by 100.
    size *= fit == PictureFit::Inside ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    // With that `Cover` and a pivot of 0.5 the corner is at -50, so 50 sticks out on either side.
    const Vec2 corner = room.PointAt(pivot) - size * pivot;
    return Rect::FromCorners(corner, corner + size);
}

void AddCutQuad(Geometry& mesh, const Rect& rect, const Rect& textureRect, const Rect& shown, Color color) {
    const Rect cut = rect.Intersection(shown);
    if (cut.width <= 0 || cut.height <= 0) return;
    // Texture coordinates are taken relative to the uncut `rect`, so cutting does not rescale the
    // picture.
    const auto toTexture = [&](Vec2 point) { return textureRect.PointAt((point - rect.Min()) / rect.Size()); };
    mesh.AddQuad(cut, ToColor32(color), Rect::FromCorners(toTexture(cut.Min()), toTexture(cut.Max())));
}

}  // namespace engine
