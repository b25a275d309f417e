/*
 * Builds a sprite's mesh as a single quad, as nine slices when it has a border, or as a fan of
 * triangles for a partial clockwise fill. `BuildMesh` places the sprite with `FitPicture` and
 * picks the shape; the quad and the slices are then cut to the filled part, so a partial fill
 * hides some of the sprite and does not squeeze it. Without a sprite the size is zero, which makes
 * `FitPicture` return the whole rectangle.
 */
#include "engine/ui/visuals/sprite_box.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// The part that a straight fill shows, as fractions of the whole.
Rect ShownPart(SpriteBox::Fill fill, float amount) {
    switch (fill) {
        // An amount of 0.25 gives the right quarter, from 0.75 to 1: the visible part is anchored
        // at the side it grows from.
        case SpriteBox::Fill::Leftward: return {1 - amount, 0, amount, 1};
        case SpriteBox::Fill::Upward: return {0, 0, 1, amount};
        case SpriteBox::Fill::Downward: return {0, 1 - amount, 1, amount};
        default: return {0, 0, amount, 1};
    }
}

// One of the three by three cells that a border cuts a rectangle into.
Rect Slice(const Rect& rect, Vec2 lowerBorder, Vec2 upperBorder, int column, int row) {
    // Four cuts on each axis bound three cells. From 0 to 100 with borders of 10 and 20 they are
    // 0, 10, 80 and 100, so column 1 runs from 10 to 80.
    const Vec2 cuts[] = {rect.Min(), rect.Min() + lowerBorder, rect.Max() - upperBorder, rect.Max()};
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

RUVEK_REGISTER(SpriteBox);

void SpriteBox::Describe(Type<SpriteBox>& type) {
    type.Base<Visual>()
        .Field("sprite", &SpriteBox::sprite)
        .Field("fit", &SpriteBox::fit)
        .Field("fill", &SpriteBox::fill)
        .Field("fillAmount", &SpriteBox::fillAmount);
}

void SpriteBox::BuildMesh(Geometry& mesh) {
    const Vec2 pixels = sprite ? sprite->PixelRect().Size() : Vec2();
    const Rect rect = FitPicture(pixels, Area().LocalRect(), fit, Area().Pivot());
    const Rect textureRect = sprite ? sprite->TextureRect() : kWholeTexture;
    // This comes before the look at the border, so a partial sector is unsliced. A full clockwise
    // fill goes on below, where `ShownPart` gives it the whole.
    if (fill == Fill::Clockwise && fillAmount < 1) return AddSector(mesh, rect, textureRect);

    const Rect part = ShownPart(fill, Clamp01(fillAmount));
    // The widget's own rectangle also limits it, since `Cover` makes `rect` larger than that.
    const Rect shown =
        Rect::FromCorners(rect.PointAt(part.Min()), rect.PointAt(part.Max())).Intersection(Area().LocalRect());
    if (sprite && sprite->border != Vec4()) return AddSlices(mesh, rect, shown);
    AddCutQuad(mesh, rect, textureRect, shown, color);
}

Ref<Texture> SpriteBox::MainTexture() const {
    return sprite ? sprite->texture : Ref<Texture>();
}

void SpriteBox::AddSlices(Geometry& mesh, const Rect& rect, const Rect& shown) const {
    const Vec2 lower(sprite->border.x, sprite->border.y);
    const Vec2 upper(sprite->border.z, sprite->border.w);
    const Rect textureRect = sprite->TextureRect();
    // The border is in pixels, so it needs one scale for the texture and another for the canvas.
    const Vec2 toTexture = textureRect.Size() / sprite->PixelRect().Size();
    // Borders that do not fit give way.
    const Vec2 toUnits = glm::min(Vec2(kUnitsPerWorldUnit / sprite->pixelsPerUnit),
                                  rect.Size() / glm::max(lower + upper, Vec2(kTinyLength)));
    // At 50 pixels per unit a border of 20 pixels is 40 units wide. Two of them in a width of 60
    // get a scale of 1.5 instead of 2, so each takes 30 and the empty middle is dropped by
    // `AddCutQuad`.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            AddCutQuad(mesh, Slice(rect, lower * toUnits, upper * toUnits, column, row),
                       Slice(textureRect, lower * toTexture, upper * toTexture, column, row), shown, color);
        }
    }
}

void SpriteBox::AddSector(Geometry& mesh, const Rect& rect, const Rect& textureRect) const {
    constexpr int kSteps = 8;  // One ends at each corner.
    const auto addVertex = [&](Vec2 fraction) {
        return mesh.AddVertex(ToVec3(rect.PointAt(fraction)), ToColor32(color), textureRect.PointAt(fraction));
    };
    const int center = addVertex(Vec2(0.5f));
    addVertex({0.5f, 1});
    for (int step = 0; step < fillAmount * kSteps; ++step) {
        // An amount of 0.3 takes three steps, ending at 0.125, 0.25 and 0.3 turns; the limit stops
        // the last one short.
        const float turns = std::min((step + 1.f) / kSteps, fillAmount);
        const Vec2 ray = Rotated({0, 1}, -turns * kFullTurn);
        // Dividing by twice the longer component puts the point on the edge of the unit square:
        // the diagonal (0.71, 0.71) becomes (0.5, 0.5) and lands on the corner (1, 1).
        const int rim = addVertex(0.5f + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y))));
        mesh.AddTriangle(center, rim - 1, rim);
    }
}

}  // namespace engine
