#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Ruvek {

class MovingObject;
class Spawnable;

/// A piece of the chess duel, sent along the track by its spawner. A piece of the hero's side settles each meeting:
/// the horse beats the tower, the king the horse, the tower the king, and two of a kind both fall.
class ChessFigure : public engine::Component, public engine::OverlapListener, public engine::ContactListener {
public:
    enum class ChessType { Tower, King, Horse };

    static void Describe(engine::Type<ChessFigure>& type);

    /// Back to its spawner, ready to be sent again.
    void RespawnMe();
    void StopMoving();
    void FallEffect();
    void Explode();

    void OnWake() override;
    void OnOverlapBegin(engine::Collider& other) override { Meet(other); }
    void OnContactBegin(const engine::Contact& contact) override { Meet(contact.other); }

    ChessType type = ChessType::Tower;
    engine::Ref<Spawnable> spawnable;
    /// The hero's side.
    bool leftSide = false;
    /// Triggers "Kill", "Death" and "BothDeath".
    engine::Ref<engine::Animator> figureAnimator;
    engine::Ref<engine::Animator> fallEffectAnimator;
    engine::Ref<engine::Animator> explodeEffectAnimator;
    engine::Ref<MovingObject> movingObject;
    engine::Event<> onKillOponnent;
    engine::Event<> onKillBoth;

private:
    void Meet(engine::Collider& other);
    static void Beats(ChessFigure& winner, ChessFigure& loser);
    void FallTogether();

    engine::Ref<engine::Collider> collider;
};

}  // namespace Ruvek
