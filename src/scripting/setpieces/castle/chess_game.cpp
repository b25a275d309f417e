/*
 * Runs the duel's rules and the king's animations. The three button operations and the timed
 * Opponent routine meet in SpawnFigure, which picks a spawner by type and side and starts a
 * cool-down for the left side only. Points arrive through RuvekScores and KingScores, which
 * declare a win at `kWinningScore`; EndGame then removes the buttons and stops the opponent.
 * ChessKing shares no state with the game and just drives its animator.
 */
#include "scripting/setpieces/castle/chess_game.h"

#include "core/utils/collections.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "scripting/spawning/spawner.h"

namespace Ruvek {
namespace {

constexpr float kCoolDownSeconds = 2;
constexpr float kOpponentSeconds = 3.5f;

}  // namespace

RUVEK_REGISTER(ChessGame);
RUVEK_REGISTER(ChessKing);

void ChessGame::Describe(engine::Type<ChessGame>& type) {
    type.Field("leftHorseSpawner", &ChessGame::leftHorseSpawner)
        .Field("leftTowerSpawner", &ChessGame::leftTowerSpawner)
        .Field("leftKingSpawner", &ChessGame::leftKingSpawner)
        .Field("rightHorseSpawner", &ChessGame::rightHorseSpawner)
        .Field("rightTowerSpawner", &ChessGame::rightTowerSpawner)
        .Field("rightKingSpawner", &ChessGame::rightKingSpawner)
        .Field("horseButton", &ChessGame::horseButton)
        .Field("towerButton", &ChessGame::towerButton)
        .Field("kingButton", &ChessGame::kingButton)
        .Field("coolDownAnimator", &ChessGame::coolDownAnimator)
        .Field("onRuvekScores", &ChessGame::onRuvekScores)
        .Field("onKingScores", &ChessGame::onKingScores)
        .Field("onRuvekWins", &ChessGame::onRuvekWins)
        .Field("onKingWins", &ChessGame::onKingWins)
        .Field("onCoolDownEnd", &ChessGame::onCoolDownEnd)
        .Operation("StartGame", &ChessGame::StartGame)
        .Operation("SpawnHorse", &ChessGame::SpawnHorse)
        .Operation("SpawnTower", &ChessGame::SpawnTower)
        .Operation("SpawnKing", &ChessGame::SpawnKing)
        .Operation("RuvekScores", &ChessGame::RuvekScores)
        .Operation("KingScores", &ChessGame::KingScores)
        .Operation("RuvekWins", &ChessGame::RuvekWins)
        .Operation("KingWins", &ChessGame::KingWins)
        .Operation("SpawnFigure", &ChessGame::SpawnFigure)
        .Operation("EndGame", &ChessGame::EndGame)
        .Operation("EndCoolDown", &ChessGame::EndCoolDown)
        .Operation("Opponent", &ChessGame::Opponent);
}

void ChessKing::Describe(engine::Type<ChessKing>& type) {
    type.Field("animator", &ChessKing::animator)
        .Operation("Fight", &ChessKing::Fight)
        .Operation("Attack", &ChessKing::Attack)
        .Operation("Defend", &ChessKing::Defend)
        .Operation("Loss", &ChessKing::Loss)
        .Operation("Idle", &ChessKing::Idle);
}

void ChessGame::StartGame() {
    // Started by name so that EndGame can stop it by the same name.
    StartRoutine("Opponent");
}

void ChessGame::SpawnHorse() {
    SpawnFigure(ChessFigure::ChessType::Horse, true);
    // The animation is fired here and not in SpawnFigure, so a direct call to SpawnFigure for the
    // left side cools down without it.
    coolDownAnimator->Fire("CoolDownTrigger");
}

void ChessGame::SpawnTower() {
    SpawnFigure(ChessFigure::ChessType::Tower, true);
    coolDownAnimator->Fire("CoolDownTrigger");
}

void ChessGame::SpawnKing() {
    SpawnFigure(ChessFigure::ChessType::King, true);
    coolDownAnimator->Fire("CoolDownTrigger");
}

void ChessGame::SpawnFigure(ChessFigure::ChessType figure, bool leftSide) {
    using enum ChessFigure::ChessType;
    // Any type other than Horse or Tower ends up at a king spawner.
    const engine::Ref<Spawner>& spawner = figure == Horse   ? (leftSide ? leftHorseSpawner : rightHorseSpawner)
                                          : figure == Tower ? (leftSide ? leftTowerSpawner : rightTowerSpawner)
                                                            : (leftSide ? leftKingSpawner : rightKingSpawner);
    spawner->Spawn();
    if (!leftSide) return;
    SetButtonsEnabled(false);
    Schedule("EndCoolDown", kCoolDownSeconds);
}

void ChessGame::EndCoolDown() {
    // Raised while the buttons are still off; they come on once the listeners have run.
    onCoolDownEnd();
    SetButtonsEnabled(true);
}

void ChessGame::SetButtonsEnabled(bool on) {
    // Goes through pointers to the members, which avoids copying the `Ref`s. Unset buttons are
    // skipped.
    for (const auto* button : {&horseButton, &towerButton, &kingButton}) {
        if (*button) (*button)->SetEnabled(on);
    }
}

// Waits before it sends, so the pieces come 3.5 s, 7 s and so on after the start. The loop has no
// end of its own and runs until EndGame stops it.
engine::Routine ChessGame::Opponent() {
    for (;;) {
        co_await engine::Seconds(kOpponentSeconds);
        SpawnFigure(DrawFromBag(), false);
    }
}

// Deals from a shuffled list and shuffles again once it is used up. `lastArrayIndex` is the next
// position to read, and its initial -1 forces a shuffle on the first draw. With the order {2, 0,
// 1} the draws are King, Horse and Tower; the index is then 3, equal to the count, so the fourth
// draw shuffles. One type can therefore come twice in a row across a shuffle.
ChessFigure::ChessType ChessGame::DrawFromBag() {
    if (lastArrayIndex < 0 || lastArrayIndex >= figureIndex.Count()) {
        Randomizers::Shuffle(figureIndex);
        lastArrayIndex = 0;
    }
    switch (figureIndex[lastArrayIndex++]) {
        case 0: return ChessFigure::ChessType::Horse;
        case 1: return ChessFigure::ChessType::Tower;
        default: return ChessFigure::ChessType::King;
    }
}

void ChessGame::RuvekScores() {
    // With `kWinningScore` at 1 the first point takes the score from 0 to 1 and goes straight to
    // the win; `onRuvekScores` is raised only under a higher limit.
    if (++ruvekScore >= kWinningScore) {
        RuvekWins();
    } else {
        onRuvekScores();
    }
}

void ChessGame::KingScores() {
    if (++kingScore >= kWinningScore) {
        KingWins();
    } else {
        onKingScores();
    }
}

void ChessGame::RuvekWins() {
    // The first win stands: after EndGame has set the flag, a later point for either side raises
    // no win event.
    if (gameEnded) return;
    EndGame();
    onRuvekWins();
}

void ChessGame::KingWins() {
    if (gameEnded) return;
    EndGame();
    onKingWins();
}

void ChessGame::EndGame() {
    // Switches off the whole nodes and not just the colliders, because a cool-down still pending
    // will call EndCoolDown later and enable the colliders again.
    for (const auto* button : {&horseButton, &towerButton, &kingButton}) {
        if (*button) (*button)->GetNode().SetActive(false);
    }
    StopRoutine("Opponent");
    gameEnded = true;
}

// Fires the mood's trigger and holds the "Idle" flag down for 0.1 s, after which the scheduled
// Idle raises it again.
void ChessKing::Act(std::string_view trigger) {
    animator->Fire(trigger);
    animator->SetFlag("Idle", false);
    Schedule("Idle", 0.1f);
}

void ChessKing::Fight() {
    Act("Fight");
}

void ChessKing::Attack() {
    Act("Attack");
}

void ChessKing::Defend() {
    Act("Defend");
}

// Unlike Act, this schedules no return to Idle.
void ChessKing::Loss() {
    animator->Fire("Loss");
    animator->SetFlag("Idle", false);
}

void ChessKing::Idle() {
    // Withdraws these two triggers so that one not yet used does not start its animation later on.
    animator->Unfire("Defend");
    animator->Unfire("Attack");
    animator->SetFlag("Idle", true);
}

}  // namespace Ruvek
