#pragma once

#include "hero/rvk_character_controller.h"

namespace engine {
class ParticleEmitter;
}

namespace Ruvek {

/// A glider. The hero walks to its middle and is switched off; the player then steers the glider, which falls like the
/// hero but hardly at all while jump is held. It moves neither the hero nor the camera: the scene does, on its events.
class FallSlowerPlatform : public RVKCharacterController {
public:
    enum class InternalState { NONE, MOVE_TO_CENTER_LEFT, MOVE_TO_CENTER_RIGHT, ACTIVE, LANDING, CLOSED };
    enum class HitResult { NONE, HIT, KILL };

    static void Describe(engine::Type<FallSlowerPlatform>& type);

    /// In flight, knocks it back. It survives three, and the fourth destroys it.
    HitResult hit();
    /// Ends the flight with a crash. Killing the hero is up to the caller.
    void destroy();
    /// Ends the flight or the landing where it is, and lets the hero off.
    void turnOff();
    /// Back to its parent's origin, as good as new. A hero on board is let off first.
    void restart();
    /// Lands: it sinks to the target's height, drifting toward it, and turns off there.
    void moveToPosition(engine::Node& target);

    InternalState state() const { return m_State; }

    void Jump() override {}
    void JumpPressed() override;
    void JumpReleased() override;
    /// The figure on board is always standing.
    RVKCharacterState CollisionState() const override {
        return {.below = true, .groundNormal{}, .distantGroundNormal{}};
    }
    bool isGrounded() const override { return false; }
    bool jumped() const override { return false; }
    engine::Vec2 velocityForAnimationController() const override { return {}; }

    /// What the hero steps on to board.
    engine::Ref<CorePlatform> m_CorePlatform;
    /// Shown in place of the hero.
    engine::List<engine::Ref<engine::Node>> m_RuvekObjects;
    engine::Ref<engine::ParticleEmitter> m_SlowerParticleSystem;
    // One of these at most is shown.
    engine::Ref<engine::Node> m_Hit1Object;
    engine::Ref<engine::Node> m_Hit2Object;
    engine::Ref<engine::Node> m_Hit3Object;
    engine::Ref<engine::Node> m_DestroyObject;
    float m_HitBackForce = 10;

    engine::Event<> onActivate;
    engine::Event<> onDeactivate;
    engine::Event<> onDestroy;
    engine::Event<> onHit1;
    engine::Event<> onHit2;
    engine::Event<> onHit3;
    engine::Event<> onRestart;
    engine::Event<> onUpActivate;
    engine::Event<> onUpDeactivate;
    engine::Event<> onLandingStart;
    engine::Event<> onLandingEnd;

    /// The hero that boarded, until the next restart.
    engine::Ref<RVKCharacterController> character;

private:
    static constexpr int kLives = 3;

    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;
    void ResolveJump() override;
    void UpdateCollider() override {}

    void characterEnter(RVKCharacterController& hero);
    void moveToCenter();
    void activate(bool lookCharacterToRight);
    void Descend();
    void Park(InternalState newState);
    void LetHeroOff();
    void ShowFigures(bool shown);
    void ShowDamage(const engine::Ref<engine::Node>& look);

    InternalState m_State = InternalState::NONE;
    bool m_Slower = false;
    int m_Lifes = kLives;
    engine::Vec2 m_LandingPosition;
    float m_StartLandingDistance = 0;
};

}  // namespace Ruvek
