/*
 * Turns the hero's drawing after its physics body and swaps skeleton and texture when another skin
 * is selected. Enabling resets the kept rotation, puts on the saved skin and listens for later
 * selections; late frames then ease toward the body's angle. ChangeSkin hands the new skeleton and
 * animator to animationController, which is also where the shared material is first looked up.
 */
#include "hero/rvk_renderer.h"

#include "core/data/game_asset.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/rvk_character_controller.h"
#include "hero/skins/skin_asset.h"

namespace Ruvek {
namespace {

/// The share of the remaining turn that is made in a second.
constexpr float kTurnRate = 10;

}  // namespace

RUVEK_REGISTER(RVKRenderer);

void RVKRenderer::Describe(engine::Type<RVKRenderer>& type) {
    type.Field("characterController", &RVKRenderer::characterController)
        .Field("animationController", &RVKRenderer::animationController)
        .Field("nonCharacterMode", &RVKRenderer::nonCharacterMode)
        .Operation("UpdateAll", &RVKRenderer::UpdateAll)
        .Operation("ChangeSkin", &RVKRenderer::ChangeSkin);
}

void RVKRenderer::Init() {
    originalLocalScale = GetNode().LocalScale();
}

void RVKRenderer::UpdateAll() {
    // Only the kept rotation jumps here; the node receives it in OnLateFrame.
    rotation = BodyRotation();
}

void RVKRenderer::ChangeSkin(engine::Ref<SkinAsset> skin) {
    if (!skin) skin = GameAsset::Instance()->defaultSkin;
    // Both loads come before any change, so a path that leads nowhere throws while the old skin is
    // still whole.
    const engine::Ref<engine::Texture> texture = skin->LoadTexture();
    const engine::Ref<engine::Skeleton> fresh = engine::Clone(skin->LoadSkeleton(), {.parent = GetNode()});
    const engine::Ref<engine::Skeleton> old = animationController->skeletonAnimator;

    // A skeleton without a material leaves the previous one in use, and the texture goes onto
    // that.
    if (fresh->material) _sharedMaterial = fresh->material;
    sharedMaterial()->SetMainTexture(texture);
    fresh->GetNode().SetLocalPosition(old->GetNode().LocalPosition());
    fresh->SetMirrored(old->IsMirrored());

    // A state may hold something that only leaving it gives back: a bark holds the controls.
    animationController->animator->Stop();
    animationController->animator = fresh->Get<engine::Animator>();
    animationController->skeletonAnimator = fresh;
    // The old skeleton goes last, after its place and mirroring are copied and the controller no
    // longer refers to it.
    engine::Destroy(old->GetNode());
}

void RVKRenderer::OnSelectedSkinChanged() {
    ChangeSkin(GameAsset::Instance()->GetSkin(SaveManager::selectedSkin()));
}

engine::Ref<engine::Material> RVKRenderer::sharedMaterial() {
    if (!_sharedMaterial && animationController && animationController->skeletonAnimator) {
        _sharedMaterial = animationController->skeletonAnimator->material;
    }
    return _sharedMaterial;
}

void RVKRenderer::OnWake() {
    defaultTexture = sharedMaterial()->MainTexture();
}

void RVKRenderer::OnEnable() {
    UpdateAll();
    OnSelectedSkinChanged();
    SaveManager::OnSelectedSkinChanged->Listen(this, &RVKRenderer::OnSelectedSkinChanged);
}

void RVKRenderer::OnLateFrame() {
    // A frame of 1/60 second covers a sixth of the turn that remains, so the drawing slows as it
    // nears the body.
    rotation = engine::Lerp(rotation, BodyRotation(), kTurnRate * engine::Clock::Delta());
    GetNode().SetRotation(rotation);
}

void RVKRenderer::OnDisable() {
    SaveManager::OnSelectedSkinChanged->Forget(this);
}

void RVKRenderer::OnDestroy() {
    // The material can outlive this component, so the texture noted on waking is put back.
    if (!nonCharacterMode && _sharedMaterial) _sharedMaterial->SetMainTexture(defaultTexture);
}

engine::Quat RVKRenderer::BodyRotation() const {
    return engine::AboutZ(characterController->rigidBody2D()->Rotation());
}

}  // namespace Ruvek
