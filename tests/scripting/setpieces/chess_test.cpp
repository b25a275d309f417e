/*
 * Tests the duel between chess pieces and the game that sends them. A piece's collider meeting
 * another leads to a result by type, which falls on both pieces as events, disabled colliders and
 * a delayed removal. The game spawns pieces for either side, cools its buttons down after the
 * hero's moves and ends at the first point. Every event is bound to a word in Tally, so the tests
 * read the course of a game as text.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "scripting/setpieces/castle/chess_figure.h"
#include "scripting/setpieces/castle/chess_game.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class ChessDuel : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The animators in the scenes below name this machine, so it has to be written before
        // anything is loaded. Its single state never changes; only the parameters matter here.
        WriteFile("flags.yaml", R"(
asset: StateMachine
parameters: {CoolDownTrigger: trigger, Kill: trigger, Death: trigger, BothDeath: trigger, effect: trigger,
             explode: trigger, Fight: trigger, Attack: trigger, Defend: trigger, Loss: trigger, Idle: true}
states: {still: {}}
)");
    }

    // Gives the YAML for one piece that is its own spawnable and animator. It notes its name on
    // spawning, name-wins when it beats the other and name-both when both fall. Doubled braces are
    // literal braces to the formatter, while {0} to {2} are filled in.
    static std::string Piece(std::string_view name, std::string_view type, bool left) {
        return fmt::format(R"(
- name: {0}
  components:
    RectCollider: {{trigger: true}}
    Animator: {{machine: flags}}
    Spawnable: {{onSpawn: {{call: Tally.Note, with: {0}}}}}
    ChessFigure:
      type: {1}
      leftSide: {2}
      spawnable: .
      figureAnimator: .
      onKillOponnent: {{call: Tally.Note, with: {0}-wins}}
      onKillBoth: {{call: Tally.Note, with: {0}-both}}
)",
                           name, type, left);
    }
};

TEST_F(ChessDuel, TheHerosPieceSettlesEachMeetingByTheRuleTable) {
    struct Case {
        const char* own;
        const char* other;
        const char* outcome;
        bool ownFalls;
        bool otherFalls;
    };
    // All nine pairings, in which each type beats exactly one other: Tower beats King, King beats
    // Horse and Horse beats Tower. Equal types both fall.
    for (const Case& duel : {Case{"Tower", "Tower", "own-both", true, true},
                             {"Tower", "King", "own-wins", false, true},
                             {"Tower", "Horse", "other-wins", true, false},
                             {"King", "Tower", "other-wins", true, false},
                             {"King", "King", "own-both", true, true},
                             {"King", "Horse", "own-wins", false, true},
                             {"Horse", "Tower", "own-wins", false, true},
                             {"Horse", "King", "other-wins", true, false},
                             {"Horse", "Horse", "own-both", true, true}}) {
        SCOPED_TRACE(fmt::format("{} meets {}", duel.own, duel.other));
        const auto own = Load(Piece("own", duel.own, true))->Get<ChessFigure>();
        const auto other = Load(Piece("other", duel.other, false))->Get<ChessFigure>();
        // The right-hand piece reports first and must stay silent. If both sides settled the
        // meeting, its outcome would be noted twice.
        other->OnOverlapBegin(*own->Get<engine::Collider>());
        EXPECT_EQ(Tally::Take(), "") << "the king's pieces leave the meeting to the hero's";
        own->OnOverlapBegin(*other->Get<engine::Collider>());
        EXPECT_EQ(Tally::Take(), duel.outcome);
        // The loser's collider goes off at once, though the piece itself remains for about two
        // seconds, so it cannot take part in another meeting meanwhile.
        EXPECT_EQ(own->Get<engine::Collider>()->IsEnabled(), !duel.ownFalls);
        EXPECT_EQ(other->Get<engine::Collider>()->IsEnabled(), !duel.otherFalls);
        RunSeconds(2.1f);
        EXPECT_EQ(!own, duel.ownFalls) << "a fallen piece goes back to its spawner";
        EXPECT_EQ(!other, duel.otherFalls);
        // Only a survivor is left to remove. It must go before the next pairing loads pieces under
        // the same names.
        if (own) engine::Destroy(own->GetNode());
        if (other) engine::Destroy(other->GetNode());
        RunFrames();
    }

    // A collider without a chess piece behind it must cause nothing, even after the time in which
    // a loser would vanish.
    const auto own = Load(Piece("own", "Horse", true))->Get<ChessFigure>();
    const auto wall = Load("components: {RectCollider: {}}")->Get<engine::Collider>();
    own->OnOverlapBegin(*wall);
    RunSeconds(2.1f);
    EXPECT_EQ(Tally::Take(), "");
    EXPECT_TRUE(own && own->Get<engine::Collider>()->IsEnabled());
}

// Adds a whole board to the duel: the game, three buttons, six spawners and the six pieces that
// the spawners copy.
class ChessGameplay : public ChessDuel {
protected:
    void SetUp() override {
        ChessDuel::SetUp();
        std::string yaml = R"(
- name: Game
  components:
    Animator: {machine: flags}
    ChessGame:
      coolDownAnimator: .
      horseButton: ../Horse button
      towerButton: ../Tower button
      kingButton: ../King button
      onCoolDownEnd: {call: Tally.Note, with: ready}
      onRuvekWins: {call: Tally.Note, with: ruvek-wins}
      onKingWins: {call: Tally.Note, with: king-wins}
      onRuvekScores: {call: Tally.Note, with: ruvek-point}
      onKingScores: {call: Tally.Note, with: king-point}
)";
        for (const char* side : {"left", "right"}) {
            for (const char* type : {"Horse", "Tower", "King"}) {
                // The six leading spaces continue the ChessGame entry above, so these lines must
                // be appended before the next top-level node begins.
                yaml += fmt::format("      {}{}Spawner: ../{}{}Spawner\n", side, type, side, type);
            }
        }
        for (const char* type : {"Horse", "Tower", "King"}) {
            yaml += fmt::format("- {{name: {} button, components: {{RectCollider: {{}}}}}}\n", type);
            for (const char* side : {"left", "right"}) {
                // Each spawner finds its piece by the name built from side and type, the same name
                // that Piece receives just below. Changing one without the other breaks the link.
                yaml += fmt::format(
                    "- {{name: {0}{1}Spawner, components: {{Spawner: {{prefabObject: ../{0}{1}, usePool: true, "
                    "poolInstanceCount: 2}}}}}}\n",
                    side, type);
                yaml += Piece(fmt::format("{}{}", side, type), type, std::string_view(side) == "left");
            }
        }
        game = Load(yaml)->Get<ChessGame>();
    }

    // True only when all three are on, so a false result shows that at least one is off, not that
    // all are.
    static bool ButtonsEnabled() {
        return On<engine::Collider>("Horse button")->IsEnabled() && On<engine::Collider>("Tower button")->IsEnabled() &&
               On<engine::Collider>("King button")->IsEnabled();
    }

    engine::Ref<ChessGame> game;
};

TEST_F(ChessGameplay, AButtonSendsAPieceAndTheButtonsCoolDownForTwoSeconds) {
    game->SpawnHorse();
    EXPECT_EQ(Tally::Take(), "leftHorse");
    EXPECT_FALSE(ButtonsEnabled());
    RunSeconds(1.9f);
    EXPECT_FALSE(ButtonsEnabled());
    RunSeconds(0.2f);
    EXPECT_EQ(Tally::Take(), "ready");
    EXPECT_TRUE(ButtonsEnabled());
    // The two calls follow each other without a wait and both send a piece: the cool-down switches
    // off the buttons' colliders and does not hold back these methods.
    game->SpawnKing();
    game->SpawnTower();
    EXPECT_EQ(Tally::Take(), "leftKing leftTower");
}

TEST_F(ChessGameplay, TheKingSendsEachTypeOnceInEveryThreeEveryThreeAndAHalfSeconds) {
    game->StartGame();
    RunSeconds(3.4f);
    EXPECT_EQ(Tally::Take(), "");
    std::vector<std::string> sent;
    for (int i = 0; i < 6; ++i) {
        // Sampling starts at 3.4 s, just before the first send at 3.5, so each window of 3.5 s
        // holds one send. Two in a window would join into one string and match no expected name.
        RunSeconds(3.5f);
        sent.push_back(Tally::Take());
    }
    for (const int run : {0, 3}) {
        // The order inside a group of three is left open; only that each type occurs once is
        // checked.
        EXPECT_THAT(std::vector(sent.begin() + run, sent.begin() + run + 3),
                    testing::UnorderedElementsAre("rightHorse", "rightTower", "rightKing"));
    }
    EXPECT_TRUE(ButtonsEnabled()) << "the king's pieces leave the buttons alone";
}

TEST_F(ChessGameplay, TheFirstPointEndsTheGameAndACoolDownStillEndsAfterIt) {
    game->StartGame();
    game->SpawnTower();
    // Drops the note of the tower's spawning, so that the next Take shows the scoring alone.
    Tally::Take();
    game->KingScores();
    game->RuvekScores();
    // The winning point is reported as a win without king-point, and the hero's later point is
    // ignored.
    EXPECT_EQ(Tally::Take(), "king-wins");
    EXPECT_FALSE(NodeNamed("Horse button").IsActive());
    RunSeconds(2.1f);
    EXPECT_EQ(Tally::Take(), "ready");
    EXPECT_TRUE(ButtonsEnabled()) << "on their hidden buttons";
    // Long enough for at least two more sends if the king were still playing.
    RunSeconds(10);
    EXPECT_EQ(Tally::Take(), "") << "the king has stopped";
}

TEST_F(ChessGameplay, TheKingActsForATenthOfASecondButStaysDefeated) {
    const auto king = Load("components: {Animator: {machine: flags}, ChessKing: {animator: .}}")->Get<ChessKing>();
    king->Attack();
    EXPECT_FALSE(king->animator->Flag("Idle"));
    // Idle returns by itself 0.1 s after an attack. After Loss a full second passes and it must
    // still be off.
    RunSeconds(0.15f);
    EXPECT_TRUE(king->animator->Flag("Idle"));
    king->Loss();
    RunSeconds(1);
    EXPECT_FALSE(king->animator->Flag("Idle"));
}

}  // namespace
}  // namespace Ruvek
