/*
 * Drives the dog's animator from the hero's movement, and adds its dust, facing and idle pastimes.
 * `OnFrame` first copies the hero's state into fields that the later steps read, then writes
 * numbers, flags and triggers to the animator. `Bark` and `Die` only note a request, which the end
 * of the next `OnFrame` turns into a trigger. `cinematic` holds back walking, jumping and idling
 * in the meantime.
 */
#include "hero/animation/rvk_animation_controller.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/render/particles/particle_emitter.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"
#include "scripting/audio/audio_play_random.h"
#include "scripting/cutscenes/cutscene.h"

namespace Ruvek {
namespace {

namespace Clock = engine::Clock;

/// Slower than this, in units a physics step, is as good as standing.
constexpr float kCrawl = 0.01f;
constexpr float kHundredths = 100;

constexpr float kRisingSeconds = 0.3f;
constexpr float kLongFallSeconds = 0.5f;
constexpr float kHardLandingSeconds = 0.7f;
/// A shorter drop is a bump in the ground.
constexpr float kFallShowsAfter = 0.2f;
constexpr float kWalkPuffInterval = 0.1f;

constexpr float kBalanceAfter = 0.1f;
constexpr float kBoredAfter = 4;
constexpr float kSitSeconds = 8;
constexpr float kHowlSeconds = 4;
constexpr float kSniffSeconds = 4;
// Sitting is listed twice to be picked twice as often as either of the others.
constexpr IDLE_TYPE kPastimes[] = {IDLE_TYPE::SIT, IDLE_TYPE::SIT, IDLE_TYPE::SNIFF, IDLE_TYPE::HOWL};

/// +1 with a drop to the right of the hero, -1 with one to its left, else 0.
int SideOfDrop(const RVKCharacterController& hero) {
    const auto state = hero.CollisionState();
    // Both sides on the ground, or neither, cancel out to 0.
    return int{state.standindOnLeftSide} - int{state.standindOnRightSide};
}

/// Empty for the types that last.
std::string_view TriggerOf(IDLE_TYPE type) {
    switch (type) {
        case IDLE_TYPE::PISS: return RVKAnimationController::pissKey;
        case IDLE_TYPE::HOWL: return RVKAnimationController::howlKey;
        case IDLE_TYPE::SNIFF: return RVKAnimationController::sniffKey;
        case IDLE_TYPE::BACKFLIP: return RVKAnimationController::backflipKey;
        // Sitting ends up here too: it is shown by a flag that stays up, not by a trigger.
        default: return {};
    }
}

}  // namespace

RUVEK_REGISTER(RVKAnimationController);

void RVKAnimationController::Describe(engine::Type<RVKAnimationController>& type) {
    using Self = RVKAnimationController;
    type.Field("animator", &Self::animator)
        .Field("skeletonAnimator", &Self::skeletonAnimator)
        .Field("groundPuffParticles", &Self::groundPuffParticles)
        .Field("walkPuffParticles", &Self::walkPuffParticles)
        .Field("characterController", &Self::characterController)
        .Field("normalDeathAudioSource", &Self::normalDeathAudioSource)
        .Field("jumpAudioSource", &Self::jumpAudioSource)
        .Field("edgeAudioSource", &Self::edgeAudioSource)
        .Field("wakeUpAudioSource", &Self::wakeUpAudioSource)
        .Field("howlAudioSource", &Self::howlAudioSource)
        .Field("sniffingAudioSource", &Self::sniffingAudioSource)
        .Field("talkAudioSource", &Self::talkAudioSource)
        .Field("customDeathAudioSource", &Self::customDeathAudioSource)
        .Field("piss", &Self::piss)
        .Field("cinematic", &Self::cinematic)
        .Field("sleep", &Self::sleep)
        .Operation("Bark", &Self::Bark)
        .Operation("Die", &Self::Die)
        .Operation("WakeUp", &Self::WakeUp)
        .Operation("Idle", &Self::Idle);
}

RVKAnimationController& RVKAnimationController::Of(const engine::Animator& animator) {
    // The animator's node must have a controller above it, as the result is dereferenced
    // unchecked.
    return *animator.GetNode().FindAbove<RVKAnimationController>();
}

void RVKAnimationController::Bark(engine::Ref<engine::Node> target) {
    bark = true;
    // `BarkBehaviour` lowers this when the bark state is left.
    cinematic = true;
    barkTarget = target;
}

void RVKAnimationController::Die(DEATH_TYPE type) {
    die = true;
    cinematic = true;
    deathType = type;
}

void RVKAnimationController::WakeUp() {
    // A bark asked of a dying dog would start while the death still holds the controls, and keep them for good.
    animator->Unfire(barkKey);
    animator->Play(wakeUpKey);
}

void RVKAnimationController::Idle(IDLE_TYPE type) {
    // Asking for the current type again returns here, so the start times below keep the moment
    // when the pastime began.
    if (std::exchange(idleType, type) == type) return;
    if (type == IDLE_TYPE::SIT) lastSitTime = Clock::Now();
    if (type == IDLE_TYPE::HOWL) lastHowlTime = Clock::Now();
    if (type == IDLE_TYPE::SNIFF) lastSniffTime = Clock::Now();
}

bool RVKAnimationController::isPushing() const {
    // Reads back what `UpdateWalk` last wrote, where 1 stands for walking with something touching
    // the left or right side.
    return animator->Number(blendTreeWalkKey) == 1;
}

bool RVKAnimationController::standingSafe() const {
    const auto state = characterController->CollisionState();
    return state.standindOnLeftSide && state.standingOnCenter && state.standindOnRightSide;
}

void RVKAnimationController::OnFrame() {
    // This has to come first: the steps below use the ground contact and velocity it stores.
    FollowCharacter();
    UpdateJumpDirection();
    RaiseDust();
    UpdateOrientation();
    UpdateWalk();
    UpdateJump();
    UpdateIdle();
    UpdateCinematic();
}

void RVKAnimationController::FollowCharacter() {
    // Our own `jumped` stays set until the landing, so the blend is reset once a jump and not on
    // every frame in which the hero reports it.
    if (characterController->jumped() && !jumped) {
        jumped = true;
        jumpDirection = 0;
    }
    lastGrounded = std::exchange(grounded, characterController->CollisionState().below);
    // Only the change from air to ground ends the jump, so one that is noticed while the dog still
    // touches the ground is kept.
    if (grounded && !lastGrounded) jumped = false;

    characterVelocity = characterController->velocityForAnimationController();
    // Rounding to whole hundredths lets the later tests compare with 0 exactly: 0.004 becomes 0
    // and counts as standing, 0.02 becomes 2.
    characterVelocityX = engine::RoundToInt(characterVelocity.x * kHundredths);
    characterVelocityY = engine::RoundToInt(characterVelocity.y * kHundredths);
}

void RVKAnimationController::UpdateJumpDirection() {
    const auto approach = [&](float target, float rate) {
        // Each frame closes a share of the remaining gap: a rate of 10 at 60 frames a second
        // closes a sixth of it.
        jumpDirection = engine::Lerp(jumpDirection, target, rate * Clock::Delta());
    };
    const float airborne = characterController->CollisionState().ungroundedTime;
    if (!jumped) {
        // A fall without a jump skips the rising part of the blend.
        jumpDirection = 1;
    } else if (airborne < kRisingSeconds) {
        // A jump straight up stays near 0 and one with sideways speed heads for 0.5. From 0.3
        // seconds in the air the target is 1, and from 0.5 seconds it is 1.5.
        approach(std::abs(characterVelocity.x) < kCrawl ? 0 : 0.5f, 10);
    } else if (airborne < kLongFallSeconds) {
        approach(1, 1);
    } else {
        approach(1.5f, 2);
    }
}

void RVKAnimationController::RaiseDust() {
    // The large puff needs a change of ground contact in this very frame, as well as a long time
    // in the air.
    if (grounded != lastGrounded && characterController->CollisionState().wasUngroundedTime > kHardLandingSeconds) {
        groundPuffParticles->GetNode().SetActive(false);
        groundPuffParticles->GetNode().SetActive(true);
        groundPuffParticles->Play();
    }
    if (!grounded || std::abs(characterVelocity.x) <= kCrawl) return;
    // The timer runs only while the dog walks on the ground. With frames of 0.03 seconds it
    // reaches 0.12 after four of them, and the fifth emits a puff.
    if (elapsedEmission < kWalkPuffInterval) {
        elapsedEmission += Clock::Delta();
    } else {
        walkPuffParticles->Emit(1);
        elapsedEmission = 0;
    }
}

void RVKAnimationController::UpdateOrientation() {
    // Input during a pause must not turn the dog round.
    if (Clock::Scale() == 0) return;
    float facing = characterController->rawInputDirection.x;
    // A bark target comes first, then a drop beside a standing dog, and the player's input last. A
    // target at 3 with the dog at 5 gives -2, which mirrors the skeleton.
    if (FacesBarkTarget()) {
        facing = barkTarget->Position().x - GetNode().Position().x;
    } else if (const int drop = SideOfDrop(*characterController); drop != 0 && characterVelocityX == 0) {
        facing = static_cast<float>(drop);
    }
    skeletonAnimator->SetMirrored(facing < 0);
}

bool RVKAnimationController::FacesBarkTarget() {
    if (!barkTarget) return false;
    if (animator->CurrentState().NameHash() == barkHash) return true;
    // Only the trigger leads into the bark, and only `Bark` sets it: with neither waiting, this bark is over, and
    // dropping its target spares the later frames their look at the animator's state.
    if (!bark && !animator->Flag(barkKey)) barkTarget = {};
    return false;
}

void RVKAnimationController::UpdateWalk() {
    if (!grounded || cinematic || characterVelocityX == 0) {
        // The speed is zeroed in the air as well, and so is the jump blend; `UpdateJump` has to
        // run afterwards to put the blend back.
        animator->SetNumber(horizontalSpeedKey, 0);
        animator->SetNumber(blendTreeJumpKey, 0);
        return;
    }
    const auto state = characterController->CollisionState();
    animator->SetNumber(blendTreeWalkKey, state.left || state.right ? 1 : 0);
    animator->SetNumber(horizontalSpeedKey, static_cast<float>(std::abs(characterVelocityX)));
}

void RVKAnimationController::UpdateJump() {
    const bool falling = !grounded && characterController->CollisionState().ungroundedTime > kFallShowsAfter;
    // A jump shows at once, but a fall without one only after 0.2 seconds.
    const bool inAir = !cinematic && (jumped || falling);
    animator->SetNumber(verticalSpeedKey, inAir ? 1 : 0);
    if (inAir) animator->SetNumber(blendTreeJumpKey, jumpDirection);
}

bool RVKAnimationController::StandsStill() const {
    return grounded && !cinematic && characterVelocityX == 0 && characterVelocityY == 0;
}

// Keeps the time spent standing still and the current pastime up to date, then lets `ShowIdle`
// pass them to the animator.
void RVKAnimationController::UpdateIdle() {
    animator->SetNumber(blendTreeIdleKey, idleMood);
    if (StandsStill() && !Cutscene::inCutscene()) {
        standStillElapsed += Clock::Delta();
    } else {
        standStillElapsed = 0;
        Idle(IDLE_TYPE::DEFAULT);
    }

    if (cinematic || !standingSafe()) {
        // An edge ends the pastime but leaves `standStillElapsed` running, because `ShowIdle`
        // needs that time to start the balancing.
        Idle(IDLE_TYPE::DEFAULT);
    } else {
        if (standStillElapsed >= kBoredAfter) PassTime();
        // Coming after `PassTime`, this overrides whatever was picked there. The request stays
        // raised until `ShowIdle` fires its trigger, so it survives until the dog stands still.
        if (piss) Idle(IDLE_TYPE::PISS);
    }
    ShowIdle();
}

// Starts a random pastime when there is none, and ends one that has run its time. The standing
// time is not reset on ending, so after 8 seconds of sitting the next frame picks again.
void RVKAnimationController::PassTime() {
    const auto lastedLongerThan = [](float since, float seconds) { return Clock::Now() - since > seconds; };
    if (idleType == IDLE_TYPE::DEFAULT) {
        Idle(kPastimes[engine::Random::Integer(0, std::size(kPastimes))]);
    } else if ((idleType == IDLE_TYPE::SIT && lastedLongerThan(lastSitTime, kSitSeconds)) ||
               (idleType == IDLE_TYPE::HOWL && lastedLongerThan(lastHowlTime, kHowlSeconds)) ||
               (idleType == IDLE_TYPE::SNIFF && lastedLongerThan(lastSniffTime, kSniffSeconds))) {
        Idle(IDLE_TYPE::DEFAULT);
    }
}

void RVKAnimationController::ShowIdle() {
    const bool still = StandsStill();
    const int drop = still && standStillElapsed > kBalanceAfter ? SideOfDrop(*characterController) : 0;
    // A positive drop means that only the left side still stands on the ground, hence the left
    // flag.
    animator->SetFlag(standingOnEdgeLeftKey, drop > 0);
    animator->SetFlag(standingOnEdgeRightKey, drop < 0);
    animator->SetFlag(sitKey, still && idleType == IDLE_TYPE::SIT);

    const std::string_view trigger = TriggerOf(idleType);
    // Flags are written every frame, so movement clears them; a trigger waits for the dog to stand
    // still.
    if (!still || trigger.empty()) return;
    if (idleType == IDLE_TYPE::PISS) piss = false;
    if (idleType == IDLE_TYPE::BACKFLIP) engine::Log::Info("Do A Backflip");
    animator->Fire(trigger);
    // Going back to `DEFAULT` keeps the trigger from firing again next frame, and the cleared time
    // leaves four more seconds before `PassTime` picks anything.
    Idle(IDLE_TYPE::DEFAULT);
    standStillElapsed = 0;
}

void RVKAnimationController::UpdateCinematic() {
    animator->SetFlag(cinematicKey, cinematic);
    // The exchange clears the request as it reads it, so one call of `Bark` fires one trigger,
    // whereas the flags around it follow their fields every frame.
    if (std::exchange(bark, false)) animator->Fire(barkKey);
    animator->SetFlag(sleepingKey, sleep);
    // Every type other than `DROWN` shares the ordinary death.
    if (std::exchange(die, false)) animator->Fire(deathType == DEATH_TYPE::DROWN ? drowningKey : dyingKey);
}

}  // namespace Ruvek
