#pragma once

#include <string_view>

#include "engine/animation/state_behaviour.h"
#include "engine/scene/component.h"
#include "hero/death/death_type.h"

namespace engine {
class ParticleEmitter;
class Skeleton;
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

class AudioPlayRandom;
class RVKCharacterController;

enum class IDLE_TYPE { DEFAULT, SIT, PISS, HOWL, SNIFF, BACKFLIP };

/// Tells the dog's state machine, every frame, what the hero is doing. It also turns the dog to face its way, raises
/// dust, finds it something to do when it stands still, and holds the voices that the states' behaviours play.
class RVKAnimationController : public engine::Component {
public:
    static constexpr std::string_view horizontalSpeedKey = "horizontalSpeed";
    static constexpr std::string_view verticalSpeedKey = "verticalSpeed";
    static constexpr std::string_view blendTreeWalkKey = "blendTreeWalk";
    static constexpr std::string_view blendTreeJumpKey = "blendTreeJump";
    static constexpr std::string_view blendTreeIdleKey = "blendTreeIdle";
    static constexpr std::string_view standingOnEdgeLeftKey = "standingOnEdgeLeft";
    static constexpr std::string_view standingOnEdgeRightKey = "standingOnEdgeRight";
    static constexpr std::string_view sitKey = "sit";
    static constexpr std::string_view cinematicKey = "cinematic";
    static constexpr std::string_view sleepingKey = "sleeping";
    static constexpr std::string_view pissKey = "piss";
    static constexpr std::string_view howlKey = "howl";
    static constexpr std::string_view sniffKey = "sniff";
    static constexpr std::string_view backflipKey = "backflip";
    static constexpr std::string_view barkKey = "bark";
    static constexpr std::string_view barkDoubleKey = "barkDouble";
    static constexpr std::string_view burrowingKey = "burrowing";
    static constexpr std::string_view fallingKey = "falling";
    static constexpr std::string_view dyingKey = "dying";
    static constexpr std::string_view drowningKey = "drowning";
    static constexpr std::string_view wakeUpKey = "wake up";
    static constexpr int barkHash = engine::HashStateName(barkKey);
    static constexpr int wakeUpHash = engine::HashStateName(wakeUpKey);

    static void Describe(engine::Type<RVKAnimationController>& type);
    /// The controller that drives a skin's animator. Throws when there is none.
    static RVKAnimationController& Of(const engine::Animator& animator);

    /// Barks in the next frame, facing `target` if there is one.
    void Bark(engine::Ref<engine::Node> target);
    void Die(DEATH_TYPE type);
    void WakeUp();
    /// Asks for something to do while standing. It is dropped unless the dog stands safely still.
    void Idle(IDLE_TYPE type);

    /// Whether the dog pushed against something when it last walked.
    bool isPushing() const;
    /// Whether all its paws are on the ground.
    bool standingSafe() const;

    void OnFrame() override;

    /// These two belong to the skin that is worn.
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Skeleton> skeletonAnimator;
    engine::Ref<engine::ParticleEmitter> groundPuffParticles;
    engine::Ref<engine::ParticleEmitter> walkPuffParticles;
    engine::Ref<RVKCharacterController> characterController;
    engine::Ref<AudioPlayRandom> normalDeathAudioSource;
    engine::Ref<AudioPlayRandom> jumpAudioSource;
    engine::Ref<AudioPlayRandom> edgeAudioSource;
    engine::Ref<AudioPlayRandom> wakeUpAudioSource;
    engine::Ref<AudioPlayRandom> howlAudioSource;
    engine::Ref<AudioPlayRandom> sniffingAudioSource;
    engine::Ref<AudioPlayRandom> talkAudioSource;
    engine::Ref<engine::SoundEmitter> customDeathAudioSource;

    /// Lift a leg at the next safe stop.
    bool piss = false;
    /// No walking, jumping or idling is shown.
    bool cinematic = false;
    bool sleep = false;
    /// Requests that the next frame uses up.
    bool bark = false;
    bool die = false;
    DEATH_TYPE deathType = DEATH_TYPE::DEFAULT;
    IDLE_TYPE idleType = IDLE_TYPE::DEFAULT;

private:
    void FollowCharacter();
    void UpdateJumpDirection();
    void RaiseDust();
    void UpdateOrientation();
    /// While the bark asked for shows; forgets the target once it is over.
    bool FacesBarkTarget();
    void UpdateWalk();
    void UpdateJump();
    void UpdateIdle();
    void PassTime();
    void ShowIdle();
    void UpdateCinematic();
    bool StandsStill() const;

    engine::Ref<engine::Node> barkTarget;
    float lastSitTime = 0;
    float lastHowlTime = 0;
    float lastSniffTime = 0;
    float idleMood = 0;
    float standStillElapsed = 0;
    float elapsedEmission = 0;
    /// 0 rising straight up, 0.5 rising forward, 1 coming down, 1.5 a long fall.
    float jumpDirection = 0;
    bool grounded = false;
    bool lastGrounded = false;
    bool jumped = false;
    /// In units a physics step, and the same in whole hundredths.
    engine::Vec2 characterVelocity;
    int characterVelocityX = 0;
    int characterVelocityY = 0;
};

}  // namespace Ruvek
