#include "hero/input/rvk_input.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/scene/clock.h"
#include "hero/input/player_input.h"
#include "hero/rvk_character_controller.h"
#include "hero/rvk_renderer.h"

namespace Ruvek {
namespace {

constexpr float kLeastTilt = 0.1f;

/// The colour that `FadeHero` last gave a material. Nothing else sets the colour of the hero's material, so giving it
/// the same again, as an input that keeps the dog at full strength does in every frame, can be left out.
struct Fade {
    engine::Ref<engine::Material> material;
    float alpha = 0;
};
engine::Static<Fade> lastFade;

}  // namespace

void RVKInput::Describe(engine::Type<RVKInput>& type) {
    type.Field("moveable", &RVKInput::moveable);
}

void RVKInput::Activate() {
    latestType = type;
    (*SceneManager::OnInputEnabled)(characterController, this);
}

void RVKInput::Deactivate() {
    (*SceneManager::OnInputDisabled)(characterController, this);
}

void RVKInput::WalkAndJump() {
    // The same keys work the pause screen, and the dog would act on them when play resumes.
    if (engine::Clock::Delta() == 0) return SendJump(false, jumpAction.Button().released);
    const float tilt = walkAction.Axis();
    if (std::abs(tilt) > kLeastTilt) characterController->MoveHorizontal(engine::Sign(tilt));
    const engine::ButtonState& jump = jumpAction.Button();
    SendJump(jump.pressed, jump.released);
}

void RVKInput::SendJump(bool pressed, bool released) {
    RVKCharacterController& hero = *characterController;
    if (pressed) {
        hero.Jump();
        hero.JumpPressed();
    }
    if (released) hero.JumpReleased();
}

void RVKInput::FadeHero(float alpha) {
    const engine::Ref<RVKCharacterController> hero = SceneManager::GetPlayer();
    if (!hero || !hero->rvkRenderer) return;
    const engine::Ref<engine::Material> material = hero->rvkRenderer->sharedMaterial();
    if (material && lastFade->material == material && lastFade->alpha == alpha) return;
    material->SetMainColor(engine::kWhite.WithAlpha(alpha));
    *lastFade = {material, alpha};
}

}  // namespace Ruvek
