#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {

/// Shows a texture, such as a screenshot or a frame of a movie.
class TextureBox : public Visual {
public:
    static void Describe(Type<TextureBox>& type);

    void BuildMesh(Geometry& mesh) override;
    Ref<Texture> MainTexture() const override { return texture; }

    Ref<Texture> texture;
    /// The part that is shown, in fractions of the texture.
    Rect textureRect{0, 0, 1, 1};
    PictureFit fit = PictureFit::Stretch;
};

}  // namespace engine
