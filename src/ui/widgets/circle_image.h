#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {
class Sprite;
}

namespace Ruvek {

/// Shows a sprite cut to the ellipse that fits its rectangle. Without a sprite it is the plain rectangle.
class CircleImage : public engine::Visual {
public:
    static void Describe(engine::Type<CircleImage>& type);

    const engine::Ref<engine::Sprite>& activeSprite() const { return overrideSprite ? overrideSprite : sprite; }
    bool hasBorder() const;
    /// Pixels of `sprite` to a unit of the canvas.
    float pixelsPerUnit() const;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    /// In the node's space.
    engine::Rect GetDrawingDimensions(bool keepAspect) const;
    /// From the lower left corner of `rect` to the sprite's pixels.
    engine::Vec2 MapCoordinate(engine::Vec2 local, const engine::Rect& rect) const;
    /// Goes by the sprite's alpha all over the rectangle, not by the circle.
    bool IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) const;

    void BuildMesh(engine::Geometry& mesh) override;
    engine::Ref<engine::Texture> MainTexture() const override;
    std::optional<engine::SizeWish> Measure(int axis) override;
    bool CatchesPointer(engine::Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) override;

    engine::Ref<engine::Sprite> sprite;
    /// Shown in place of `sprite` while it is set.
    engine::Ref<engine::Sprite> overrideSprite;
    bool preserveAspect = false;
    int segments = 36;
    /// 1 touches the edges. The sprite scales with it.
    float radius = 1;
    /// The least alpha that catches a pointer; at 1 or more every point does.
    float eventAlphaThreshold = 1;

private:
    engine::Vec2 NativeSize() const;
    void GenerateSimpleSprite(engine::Geometry& mesh, bool keepAspect) const;
};

}  // namespace Ruvek
