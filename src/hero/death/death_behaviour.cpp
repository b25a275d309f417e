#include "hero/death/death_behaviour.h"

#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"
#include "scripting/audio/audio_play_random.h"

namespace Ruvek {
namespace {

constexpr float kDyingTimeScale = 0.1f;
constexpr int kMostZones = 64;

/// The respawn switches the hero's trigger off, and that alone tells no zone anything.
void LeaveZones(const RVKCharacterController& hero) {
    engine::CircleCollider& trigger = *hero.trigger;
    const engine::Vec2 centre = trigger.GetNode().Position2D() + trigger.Offset();
    std::array<engine::Hit, kMostZones> hits;
    for (const engine::Hit& hit : engine::Physics::FindInCircle(centre, trigger.Radius(), hero.triggerMask, hits)) {
        if (!hit || !hit.collider->IsLive() || engine::Physics::SendOverlapEnd(*hit.collider, trigger)) continue;
        engine::Log::Warning("{}: \"OnTriggerExit2D\" has no receiver", hit.collider->Label());
    }
}

}  // namespace

RUVEK_REGISTER(DeathBehaviour);

void DeathBehaviour::Describe(engine::Type<DeathBehaviour>& type) {
    type.Field("customAudioClip", &DeathBehaviour::customAudioClip);
}

void DeathBehaviour::OnEntered(engine::Animator& animator, const engine::StateInfo& state) {
    const RVKAnimationController& animationController = RVKAnimationController::Of(animator);
    const engine::Ref<RVKCharacterController> characterController = animationController.characterController;
    TakeControl(*characterController);

    animationController.normalDeathAudioSource->PlayRandom();
    if (customAudioClip) {
        animationController.customDeathAudioSource->SetClip(customAudioClip);
        animationController.customDeathAudioSource->Play();
    }

    const auto release = [characterController] {
        if (!characterController) return;
        LeaveZones(*characterController);
        // A copy, since it may lead to another kill.
        if (const auto complete = *onDeathComplete) complete();
    };
    CameraController::ShowTransition(true, state.length, characterController->trigger->GetNode(), release,
                                     TransitionType::DEATH);
}

void DeathBehaviour::TakeControl(RVKCharacterController& hero) {
    // A hero that dies again before it has recovered has nothing of its own to remember.
    if (*owedTo != &hero) {
        owedTo = hero;
        inputControlled = hero.inputControled();
        characterTimeScale = hero.timeScale;
    }
    hero.SetInputControled(false);
    hero.timeScale = kDyingTimeScale;
    // The dead dog stays where it fell: what killed it, such as a press, would push it on through the ground.
    hero.rigidBody2D()->SetKinematic(true);
}

void DeathBehaviour::OweControl(RVKCharacterController& hero) {
    if (*owedTo == &hero) inputControlled = true;
}

void DeathBehaviour::GiveControlBack(RVKCharacterController& hero) {
    hero.SetInputControled(*inputControlled);
    hero.timeScale = *characterTimeScale;
    hero.rigidBody2D()->SetKinematic(false);
    owedTo = nullptr;
}

}  // namespace Ruvek
