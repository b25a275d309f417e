#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {

class Sprite;

/// Shows a sprite, or its plain colour when it has none. A sprite with a border is sliced: only its middle stretches.
class SpriteBox : public Visual {
public:
    /// Which way a partial `fillAmount` grows. `Clockwise` starts at the top.
    enum class Fill { Rightward, Leftward, Upward, Downward, Clockwise };

    static void Describe(Type<SpriteBox>& type);

    void BuildMesh(Geometry& mesh) override;
    Ref<Texture> MainTexture() const override;

    Ref<Sprite> sprite;
    PictureFit fit = PictureFit::Stretch;
    Fill fill = Fill::Rightward;
    /// The share of it that shows.
    float fillAmount = 1;

private:
    void AddSlices(Geometry& mesh, const Rect& rect, const Rect& shown) const;
    void AddSector(Geometry& mesh, const Rect& rect, const Rect& textureRect) const;
};

}  // namespace engine
