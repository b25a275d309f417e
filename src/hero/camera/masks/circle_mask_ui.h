#pragma once

#include "engine/ui/visuals/visual.h"

namespace engine {
class Sprite;
}

namespace Ruvek {

/// The iris as a piece of interface: it fills its rectangle but for a round hole. Without a sprite it has no hole.
class CircleMaskUI : public engine::Visual {
public:
    static void Describe(engine::Type<CircleMaskUI>& type);

    /// The sprite in use: `m_OverrideSprite`, or else `sprite`.
    engine::Ref<engine::Sprite> overrideSprite() const;
    void SetOverrideSprite(engine::Ref<engine::Sprite> value);
    bool hasBorder() const;
    /// The sprite's pixels to a unit of the canvas.
    float pixelsPerUnit() const;
    /// Takes the size of the sprite.
    void SetNativeSize();
    /// Whether the sprite is solid enough there to stop a pointer.
    bool IsRaycastLocationValid(engine::Vec2 screenPoint, const engine::Ref<engine::Camera>& camera);

    void BuildMesh(engine::Geometry& mesh) override;
    engine::Ref<engine::Texture> MainTexture() const override;
    std::optional<engine::SizeWish> Measure(int axis) override;
    bool CatchesPointer(engine::Vec2 screenPoint, const engine::Ref<engine::Camera>& camera) override;

    engine::Ref<engine::Sprite> sprite;
    /// The hole moves by this node's place in the element's own space.
    engine::Ref<engine::Node> targetTransform;
    int segments = 36;
    /// From 0, all covered, to 1, all open.
    float progress = 1;
    /// Below 1, pointers pass where the sprite's alpha is less than this.
    float eventAlphaThreshold = 1;

private:
    engine::Vec2 NativeSize() const;
    /// From the element's own space into the texture's.
    engine::Vec2 MapCoordinate(engine::Vec2 local) const;

    engine::Ref<engine::Sprite> m_OverrideSprite;
};

}  // namespace Ruvek
