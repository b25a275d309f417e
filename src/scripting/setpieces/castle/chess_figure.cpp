/*
 * Settles what happens when two chess pieces touch. Overlaps and contacts both lead to Meet, which
 * finds the other piece, asks Duel for the outcome and passes it to Beats or FallTogether. Those
 * fire the animations at once, switch off the colliders of the fallen and schedule the rest by
 * operation name, with RespawnMe as the last step.
 */
#include "scripting/setpieces/castle/chess_figure.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "platforms/movers/moving_object.h"
#include "scripting/spawning/spawnable.h"

namespace Ruvek {
namespace {

enum class Outcome { BothFall, ThisWins, OtherWins };

// Each type beats exactly one other, so whatever is neither a tie nor a listed pair is a loss:
// Tower against Horse matches no pair and gives `OtherWins`.
Outcome Duel(ChessFigure::ChessType own, ChessFigure::ChessType other) {
    using enum ChessFigure::ChessType;
    if (own == other) return Outcome::BothFall;
    const bool wins =
        (own == Horse && other == Tower) || (own == King && other == Horse) || (own == Tower && other == King);
    return wins ? Outcome::ThisWins : Outcome::OtherWins;
}

void Fire(const engine::Ref<engine::Animator>& animator, std::string_view trigger) {
    if (animator) animator->Fire(trigger);
}

}  // namespace

RUVEK_REGISTER(ChessFigure);

void ChessFigure::Describe(engine::Type<ChessFigure>& type) {
    type.Field("type", &ChessFigure::type)
        .Field("spawnable", &ChessFigure::spawnable)
        .Field("leftSide", &ChessFigure::leftSide)
        .Field("figureAnimator", &ChessFigure::figureAnimator)
        .Field("fallEffectAnimator", &ChessFigure::fallEffectAnimator)
        .Field("explodeEffectAnimator", &ChessFigure::explodeEffectAnimator)
        .Field("movingObject", &ChessFigure::movingObject)
        .Field("onKillOponnent", &ChessFigure::onKillOponnent)
        .Field("onKillBoth", &ChessFigure::onKillBoth)
        .Operation("RespawnMe", &ChessFigure::RespawnMe)
        .Operation("StopMoving", &ChessFigure::StopMoving)
        .Operation("FallEffect", &ChessFigure::FallEffect)
        .Operation("Explode", &ChessFigure::Explode);
}

void ChessFigure::OnWake() {
    collider = Get<engine::Collider>();
}

void ChessFigure::Meet(engine::Collider& other) {
    // Only a left piece goes on, so a meeting reported to both pieces is settled once.
    if (!leftSide) return;
    engine::Ref<ChessFigure> opponent = other.GetNode().Get<ChessFigure>();
    // The piece may sit on the body rather than on the collider's own node. Anything without a
    // piece in either place is ignored.
    if (!opponent) opponent = other.GetOnBody<ChessFigure>();
    if (!opponent) return;
    switch (Duel(type, opponent->type)) {
        case Outcome::ThisWins: Beats(*this, *opponent); break;
        case Outcome::OtherWins: Beats(*opponent, *this); break;
        case Outcome::BothFall:
            opponent->FallTogether();
            FallTogether();
            // Scheduled for this piece alone, so the pair shares one explosion.
            Schedule("Explode", 0.2f);
            onKillBoth();
            break;
    }
}

// The loser stops after 0.2 s, shows its fall effect at 0.5 s and respawns at 1.5 s. The winner
// keeps its collider and its movement, so it can go on to meet the next piece.
void ChessFigure::Beats(ChessFigure& winner, ChessFigure& loser) {
    loser.Schedule("RespawnMe", 1.5f);
    Fire(winner.figureAnimator, "Kill");
    Fire(loser.figureAnimator, "Death");
    loser.Schedule("StopMoving", 0.2f);
    // With its collider off, a beaten piece starts no further duel while its death plays out.
    if (loser.collider) loser.collider->SetEnabled(false);
    loser.Schedule("FallEffect", 0.5f);
    winner.onKillOponnent();
}

void ChessFigure::FallTogether() {
    Schedule("RespawnMe", 2);
    Fire(figureAnimator, "BothDeath");
    if (collider) collider->SetEnabled(false);
    Schedule("StopMoving", 0.5f);
}

void ChessFigure::RespawnMe() {
    spawnable->Destroy();
    // Undoes the switch-off from Beats or FallTogether, so that the piece can duel again on its
    // next run.
    if (collider) collider->SetEnabled(true);
}

void ChessFigure::StopMoving() {
    if (movingObject) movingObject->DeactivateMovement();
}

void ChessFigure::FallEffect() {
    Fire(fallEffectAnimator, "effect");
}

void ChessFigure::Explode() {
    Fire(explodeEffectAnimator, "explode");
}

}  // namespace Ruvek
