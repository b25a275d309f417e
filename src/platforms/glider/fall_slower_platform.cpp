/*
 * Runs a flight as a chain of states: a hero steps on, is walked to the middle, and gives way to
 * the glider, which then flies under the player's input until it crashes, is turned off or lands.
 * `m_State` gates the steps of the flight, so a hit, a jump or a landing order in the wrong state
 * does nothing. `activate` makes the body dynamic, and `Park` makes it kinematic again and stops
 * it. `LetHeroOff` hands the input back to the hero, and `restart` alone returns a closed glider
 * to `NONE`, where it can be boarded again.
 */
#include "platforms/glider/fall_slower_platform.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/render/particles/particle_emitter.h"
#include "hero/death/death_behaviour.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using enum FallSlowerPlatform::InternalState;

/// The share of gravity that is left while jump is held.
constexpr float kSlowedGravity = 0.01f;
/// Enough of a step to turn the hero round.
constexpr float kGlance = 0.01f;

}  // namespace

RUVEK_REGISTER(FallSlowerPlatform);

void FallSlowerPlatform::Describe(engine::Type<FallSlowerPlatform>& type) {
    using Self = FallSlowerPlatform;
    type.Base<RVKCharacterController>()
        .Field("m_CorePlatform", &Self::m_CorePlatform)
        .Field("m_RuvekObjects", &Self::m_RuvekObjects)
        .Field("m_SlowerParticleSystem", &Self::m_SlowerParticleSystem)
        .Field("m_Hit1Object", &Self::m_Hit1Object)
        .Field("m_Hit2Object", &Self::m_Hit2Object)
        .Field("m_Hit3Object", &Self::m_Hit3Object)
        .Field("m_DestroyObject", &Self::m_DestroyObject)
        .Field("m_HitBackForce", &Self::m_HitBackForce)
        .Field("onActivate", &Self::onActivate)
        .Field("onDeactivate", &Self::onDeactivate)
        .Field("onDestroy", &Self::onDestroy)
        .Field("onHit1", &Self::onHit1)
        .Field("onHit2", &Self::onHit2)
        .Field("onHit3", &Self::onHit3)
        .Field("onRestart", &Self::onRestart)
        .Field("onUpActivate", &Self::onUpActivate)
        .Field("onUpDeactivate", &Self::onUpDeactivate)
        .Field("onLandingStart", &Self::onLandingStart)
        .Field("onLandingEnd", &Self::onLandingEnd)
        .Operation("hit", &Self::hit)
        .Operation("destroy", &Self::destroy)
        .Operation("turnOff", &Self::turnOff)
        .Operation("restart", &Self::restart)
        .Operation("moveToPosition", &Self::moveToPosition);
}

void FallSlowerPlatform::OnWake() {
    // Drops all listeners that the platform has so far, not just this one, before adding its own.
    m_CorePlatform->onCharacterEnter.ForgetAll();
    m_CorePlatform->onCharacterEnter.Listen(this, &FallSlowerPlatform::characterEnter);
    SetUpCharacter();
}

// It has input sources only in flight: a second one beside the hero's would move the pad's cursor twice as fast.
void FallSlowerPlatform::OnEnable() {
    UpdateGravity();
    ResetVelocity();
    ResetJump();
}

void FallSlowerPlatform::characterEnter(RVKCharacterController& hero) {
    if (m_State != NONE) return;
    character = hero;
    hero.EnablePlayerInput(false);
    moveToCenter();
}

void FallSlowerPlatform::moveToCenter() {
    const float toGo = position().x - character->position().x;
    if (toGo == 0) return activate(false);
    m_State = toGo > 0 ? MOVE_TO_CENTER_RIGHT : MOVE_TO_CENTER_LEFT;
}

void FallSlowerPlatform::OnFrame() {
    if (m_State != MOVE_TO_CENTER_LEFT && m_State != MOVE_TO_CENTER_RIGHT) return;
    const bool walkingLeft = m_State == MOVE_TO_CENTER_LEFT;
    const float direction = walkingLeft ? -1 : 1;
    // Zero or less means that the hero has reached or passed the middle, so a step too far still
    // counts. Walking right with the middle at 5, a hero at 5.1 gives -0.1 and boards.
    if ((position().x - character->position().x) * direction <= 0) return activate(walkingLeft);
    character->MoveHorizontal(direction);
}

void FallSlowerPlatform::activate(bool lookCharacterToRight) {
    m_State = ACTIVE;
    onActivate();
    if (lookCharacterToRight) character->MoveHorizontal(kGlance);
    rigidBody2D()->SetKinematic(false);
    ShowDamage(nullptr);
    character->GetNode().SetActive(false);
    ShowFigures(true);
    UpdatePlayerInput();
}

void FallSlowerPlatform::OnLateFrame() {
    if (m_State == ACTIVE) RVKCharacterController::OnLateFrame();
}

void FallSlowerPlatform::OnPhysicsStep() {
    if (m_State == ACTIVE) {
        RVKCharacterController::OnPhysicsStep();
    } else if (m_State == LANDING) {
        Descend();
    }
}

void FallSlowerPlatform::JumpPressed() {
    if (m_State != ACTIVE) return;
    m_Slower = true;
    m_SlowerParticleSystem->Play();
    onUpActivate();
}

void FallSlowerPlatform::JumpReleased() {
    if (m_State != ACTIVE) return;
    m_Slower = false;
    m_SlowerParticleSystem->Stop();
    onUpDeactivate();
}

void FallSlowerPlatform::ResolveJump() {
    if (delayedJump) _jumped = true;
    gravityScale = defaultGravityScaleUngrounded * (m_Slower ? kSlowedGravity : 1);
}

FallSlowerPlatform::HitResult FallSlowerPlatform::hit() {
    if (m_State != ACTIVE) return HitResult::NONE;
    AddForce(-engine::Normalized(velocity()) * m_HitBackForce);
    if (m_Lifes == 0) {
        // `destroy` does not change the look itself, so the wreck is shown here; called directly,
        // it leaves the last damage in view.
        ShowDamage(m_DestroyObject);
        destroy();
        return HitResult::KILL;
    }
    // Counts the earlier hits and takes a life in one go: the first hit gives 3 - 3 = 0 and leaves
    // 2 lives, the third gives 3 - 1 = 2 and leaves 0, so the index stays inside the arrays.
    const int hitsBefore = kLives - m_Lifes--;
    ShowDamage(std::array{m_Hit1Object, m_Hit2Object, m_Hit3Object}[hitsBefore]);
    std::array{onHit1, onHit2, onHit3}[hitsBefore]();
    return HitResult::HIT;
}

void FallSlowerPlatform::destroy() {
    if (m_State != ACTIVE) return;
    // Has to come before `Park`, because it does nothing once the state is no longer `ACTIVE`, and
    // `m_Slower` would stay set.
    JumpReleased();
    Park(CLOSED);
    onDestroy();
    // Follows the event, so that listeners can act while the hero is still switched off.
    LetHeroOff();
}

void FallSlowerPlatform::turnOff() {
    if (m_State != ACTIVE && m_State != LANDING) return;
    JumpReleased();
    Park(CLOSED);
    onDeactivate();
    LetHeroOff();
}

void FallSlowerPlatform::restart() {
    if (!HasWoken()) return;
    // In `CLOSED` the hero has been let off already, though `character` may still name it, so it
    // must not be teleported or have its input renewed.
    const engine::Ref<RVKCharacterController> aboard = m_State == CLOSED ? nullptr : character;
    const Vec2 heroPlace = aboard ? aboard->GetNode().Position2D() : Vec2();
    Park(NONE);
    GetNode().SetLocalPosition(engine::Vec3());
    GetNode().SetLocalRotation(engine::Quat());
    if (aboard) {
        // The scene may have hung the hero under the glider, and a respawn has just put it somewhere else.
        aboard->Teleport(heroPlace);
        LetHeroOff();
        DeathBehaviour::OweControl(*aboard);
    }
    character = nullptr;
    ShowDamage(nullptr);
    m_Slower = false;
    m_Lifes = kLives;
    onRestart();
    addedForce = {};
}

void FallSlowerPlatform::moveToPosition(engine::Node& target) {
    if (m_State != ACTIVE) return;
    JumpReleased();
    // With `m_Slower` just cleared, this puts `gravityScale` back to its full value, which
    // `Descend` reads; in the other order the slowed value would be set for the landing.
    ResolveJump();
    Park(LANDING);
    // `Park` has just stopped the particles, so this must follow it.
    m_SlowerParticleSystem->Play();
    EnablePlayerInput(false);
    m_LandingPosition = target.Position2D();
    m_StartLandingDistance = engine::Distance(m_LandingPosition, position());
    onLandingStart();
}

void FallSlowerPlatform::Descend() {
    const Vec2 toGo = m_LandingPosition - position();
    // At or below the target's height the landing is over, even if x has not been reached, so a
    // target above ends it on the first step.
    if (toGo.y >= 0) {
        turnOff();
        onLandingEnd();
        return;
    }
    const float shareLeft = engine::Length(toGo) / std::max(m_StartLandingDistance, engine::kTinyLength);
    // Sideways it slows over the last stretch. Downward the smaller value, which is the faster
    // fall, wins, so the gravity term is the slowest sink: if that is -10, a drop of 20 starts at
    // -20, but with 2 left the first term is only -0.2, and -10 is used.
    rigidBody2D()->SetVelocity({std::min(horizontalSpeed, std::abs(toGo.x)) * engine::Sign(toGo.x),
                                std::min(toGo.y * shareLeft, engine::Physics::Gravity().y * gravityScale)});
}

void FallSlowerPlatform::Park(InternalState newState) {
    m_State = newState;
    m_SlowerParticleSystem->Stop();
    rigidBody2D()->SetKinematic(true);
    ResetVelocity();
}

void FallSlowerPlatform::LetHeroOff() {
    ShowFigures(false);
    RemoveAllInputs();
    if (!character) return;
    character->GetNode().SetActive(true);
    // Fresh sources give it control, and take the on-screen jump button back from the glider.
    character->UpdatePlayerInput();
}

void FallSlowerPlatform::ShowFigures(bool shown) {
    for (const auto& figure : m_RuvekObjects) figure->SetActive(shown);
}

void FallSlowerPlatform::ShowDamage(const engine::Ref<engine::Node>& look) {
    for (const auto& candidate : {m_Hit1Object, m_Hit2Object, m_Hit3Object, m_DestroyObject}) {
        if (candidate) candidate->SetActive(candidate == look);
    }
}

}  // namespace Ruvek
