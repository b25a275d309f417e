#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {

/// Shows a whole texture, such as a screenshot or a frame of a movie.
class TextureBox : public Visual {
public:
    static void Describe(Type<TextureBox>& type);

    void BuildMesh(Geometry& mesh) override;
    Ref<Texture> MainTexture() const override { return texture; }

    Ref<Texture> texture;
    PictureFit fit = PictureFit::Stretch;
};

}  // namespace engine
