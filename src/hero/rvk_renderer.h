#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace Ruvek {

class RVKAnimationController;
class RVKCharacterController;
class SkinAsset;

/// The root of the hero's drawing. It turns smoothly after the body, and wears the skin that the save has selected.
class RVKRenderer : public engine::Component {
public:
    static void Describe(engine::Type<RVKRenderer>& type);

    /// Notes the node's scale as `originalLocalScale`.
    void Init();
    /// Turns the drawing to the body at once.
    void UpdateAll();
    /// Replaces the skeleton by that of `skin`; none means the default skin.
    void ChangeSkin(engine::Ref<SkinAsset> skin);
    /// Puts on whichever skin the save has selected.
    void OnSelectedSkinChanged();
    /// What the whole dog is painted with.
    engine::Ref<engine::Material> sharedMaterial();

    void OnWake() override;
    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    engine::Ref<RVKCharacterController> characterController;
    engine::Ref<RVKAnimationController> animationController;
    /// Leaves the skin's texture on the shared material when this is destroyed.
    bool nonCharacterMode = false;
    engine::Vec3 originalLocalScale;

private:
    engine::Quat BodyRotation() const;

    engine::Quat rotation{1, 0, 0, 0};
    engine::Ref<engine::Material> _sharedMaterial;
    engine::Ref<engine::Texture> defaultTexture;
};

}  // namespace Ruvek
