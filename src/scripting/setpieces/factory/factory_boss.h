#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Collider;
class PictureDrawer;
}  // namespace engine

namespace Ruvek {

class CameraShakeTrigger;
class EventsTrigger;
class RVKCharacterController;

/// The giant hand of the factory. While active it hovers over the dog, strikes every five seconds and holds the
/// electric sequence during each strike; a strike that reaches the dog kills it. Once its lives are spent it
/// withdraws to one side.
class FactoryBoss : public engine::Component {
public:
    using TriggerEvent = engine::Event<>;

    /// Where the beaten hand goes, in world x.
    static constexpr float kRetreatX = 792.75f;
    /// Seconds between strikes, and how long each one lasts.
    static constexpr float kStrikeEvery = 5;
    static constexpr float kStrikeSeconds = 2.5f;

    static void Describe(engine::Type<FactoryBoss>& type);

    /// Refused once the boss is beaten. Brings back every life.
    void Activate();
    void Deactivate();
    void Hit(engine::Ref<engine::Collider> collider);
    void RuvekHit();
    void StrikeFinished();
    void Strike();

    void OnStart() override;
    void OnFrame() override;

    engine::Ref<engine::Node> hand;
    int startLives = 3;
    int lives = 0;
    engine::Ref<engine::PictureDrawer> healthBar;
    engine::List<engine::Ref<engine::PictureDrawer>> healthBarlives;
    engine::List<engine::Ref<engine::Node>> electricRopes;
    engine::Ref<RVKCharacterController> rvk;
    engine::Ref<CameraShakeTrigger> cameraShakeTrigger;
    engine::Ref<engine::Animator> handAnimator;
    engine::Ref<EventsTrigger> electricEventTrigger;
    /// Seconds since the last strike.
    float counter = 0;
    bool striking = false;
    bool activated = true;

    TriggerEvent onKilled;
    TriggerEvent onHit;
    TriggerEvent onStrike;

private:
    engine::Routine TryRuvekKill();
    void FollowTo(float x);
    void SwitchOffRopes();
};

}  // namespace Ruvek
