/*
 * Gives the dog its voice as the animator changes state. Each hook finds the controller through
 * the animator it is handed and plays one of that controller's sources, so the behaviours hold no
 * state of their own, and entering a state again plays again.
 */
#include "hero/animation/voice_behaviours.h"

#include "engine/content/type.h"
#include "hero/animation/rvk_animation_controller.h"
#include "scripting/audio/audio_play_random.h"

namespace Ruvek {

RUVEK_REGISTER(JumpBehaviour);
RUVEK_REGISTER(EdgeBehaviour);
RUVEK_REGISTER(HowlBehaviour);
RUVEK_REGISTER(SniffingBehaviour);
RUVEK_REGISTER(WakeUpBehaviour);

void JumpBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo&) {
    RVKAnimationController::Of(animator).jumpAudioSource->PlayRandom();
}

void EdgeBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo&) {
    RVKAnimationController::Of(animator).edgeAudioSource->PlayRandom();
}

void HowlBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo&) {
    RVKAnimationController::Of(animator).howlAudioSource->PlayRandom();
}

void SniffingBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo&) {
    RVKAnimationController::Of(animator).sniffingAudioSource->PlayRandom();
}

void WakeUpBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo&) {
    RVKAnimationController::Of(animator).wakeUpAudioSource->PlayRandom();
}

void WakeUpBehaviour::OnLeft(engine::Animator& animator, const engine::StateInfo&) {
    // Cleared on leaving and not on entering, so that a `cinematic` set before waking holds for
    // the whole state and no walking or idling shows through it.
    RVKAnimationController::Of(animator).cinematic = false;
}

}  // namespace Ruvek
