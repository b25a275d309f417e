#pragma once

#include "engine/scene/component.h"
#include "scripting/setpieces/castle/chess_figure.h"

namespace engine {
class Animator;
class Collider;
}  // namespace engine

namespace Ruvek {

class Spawner;

/// The chess duel: the hero's side sends pieces by three buttons, which then cool down for 2 s; the king sends one
/// every 3.5 s, each type once in every three. The first point ends the game.
class ChessGame : public engine::Component {
public:
    static void Describe(engine::Type<ChessGame>& type);

    void StartGame();
    void SpawnHorse();
    void SpawnTower();
    void SpawnKing();
    void RuvekScores();
    void KingScores();
    void RuvekWins();
    void KingWins();
    void SpawnFigure(ChessFigure::ChessType figure, bool leftSide);
    void EndGame();
    /// The buttons can be tapped again.
    void EndCoolDown();

    engine::Ref<Spawner> leftHorseSpawner;
    engine::Ref<Spawner> leftTowerSpawner;
    engine::Ref<Spawner> leftKingSpawner;
    engine::Ref<Spawner> rightHorseSpawner;
    engine::Ref<Spawner> rightTowerSpawner;
    engine::Ref<Spawner> rightKingSpawner;
    engine::Ref<engine::Collider> horseButton;
    engine::Ref<engine::Collider> towerButton;
    engine::Ref<engine::Collider> kingButton;
    /// Trigger "CoolDownTrigger".
    engine::Ref<engine::Animator> coolDownAnimator;
    engine::Event<> onRuvekScores;
    engine::Event<> onKingScores;
    engine::Event<> onRuvekWins;
    engine::Event<> onKingWins;
    engine::Event<> onCoolDownEnd;

private:
    static constexpr int kWinningScore = 1;

    engine::Routine Opponent();
    ChessFigure::ChessType DrawFromBag();
    void SetButtonsEnabled(bool on);

    int ruvekScore = 0;
    int kingScore = 0;
    bool gameEnded = false;
    engine::List<int> figureIndex{0, 1, 2};
    int lastArrayIndex = -1;
};

/// The opposing king's moods, bound to the duel's events.
class ChessKing : public engine::Component {
public:
    static void Describe(engine::Type<ChessKing>& type);

    void Fight();
    void Attack();
    void Defend();
    void Loss();
    void Idle();

    engine::Ref<engine::Animator> animator;

private:
    void Act(std::string_view trigger);
};

}  // namespace Ruvek
