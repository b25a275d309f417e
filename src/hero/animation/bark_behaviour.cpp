/*
 * Switches touch and steering off while the bark state runs, and hands back what it found.
 * `OnEntered` has to store both settings before it clears them, because `OnLeft` restores from
 * those fields.
 */
#include "hero/animation/bark_behaviour.h"

#include "engine/content/type.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/input/touch_2d_raycaster.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(BarkBehaviour);

void BarkBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo&) {
    const auto raycaster = CameraController::instance()->raycaster;
    touchInputControlled = raycaster->IsEnabled();
    raycaster->SetEnabled(false);

    RVKCharacterController& hero = *RVKAnimationController::Of(animator).characterController;
    inputControlled = hero.inputControled();
    hero.SetInputControled(false);
}

void BarkBehaviour::OnLeft(engine::Animator& animator, const engine::StateInfo&) {
    RVKAnimationController& controller = RVKAnimationController::Of(animator);
    controller.characterController->SetInputControled(inputControlled);
    // `RVKAnimationController::Bark` raised this; while it is up, walking, jumping and idling are
    // not animated.
    controller.cinematic = false;
    CameraController::instance()->raycaster->SetEnabled(touchInputControlled);
}

}  // namespace Ruvek
