/*
 * Shows the chosen part of a texture as one quad, cut to the widget's rectangle.
 */
#include "engine/ui/visuals/texture_box.h"

#include "engine/content/type.h"
#include "engine/render/texture.h"

namespace engine {

RUVEK_REGISTER(TextureBox);

void TextureBox::Describe(Type<TextureBox>& type) {
    type.Base<Visual>()
        .Field("texture", &TextureBox::texture)
        .Field("textureRect", &TextureBox::textureRect)
        .Field("fit", &TextureBox::fit);
}

void TextureBox::BuildMesh(Geometry& mesh) {
    const Rect room = Area().LocalRect();
    // The part's own shape decides the fit: the left half of a 200 by 100 texture counts as 100 by
    // 100.
    const Rect rect = FitPicture(texture ? texture->Size() * textureRect.Size() : Vec2(), room, fit, Area().Pivot());
    AddCutQuad(mesh, rect, textureRect, room, color);
}

}  // namespace engine
