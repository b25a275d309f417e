/*
 * Plays a memory game through its public calls and its animation callbacks. A tap opens a tile,
 * the tile's state machine asks for its check after 0.3 s, and the window's state machine starts
 * the next question once it has been closing for 0.6 s. The waits in the tests are chosen around
 * these two times. Lights, the tally and the puzzle's own fields show the outcome.
 */
#include "scripting/setpieces/castle/pexeso_puzzle.h"
#include "engine/animation/animator.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

// Supplies small state machines in place of real animations, a scene with any number of tiles, and
// readers for the lights and for the tile being asked for.
class MemoryGame : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The animations call back as the scenes' do: a tile when it has opened, the window when it has closed.
        WriteFile("tile.yaml", R"(
asset: StateMachine
parameters: {Open: trigger, Finish: trigger}
states:
  shut: {go: {opening: Open, done: Finish}}
  opening: {length: 0.3, calls: {0.3: PexesoPuzzleElement.onCheckStatus}, then: shut}
  done: {}
)");
        WriteFile("window.yaml", R"(
asset: StateMachine
parameters: {IsOpen: false}
states:
  closed: {go: {open: IsOpen}}
  open: {go: {closing: not IsOpen}}
  closing: {length: 0.6, calls: {0.6: PexesoPuzzle.onAnimationCloseEnd}, then: closed}
)");
    }

    // Tiles are named Tile0, Tile1 and so on, and their events carry the same number, so a tally
    // such as "right2" names the tile. Red starts inactive and the other two lights active, the
    // opposite of what a started puzzle shows, so a test that reads "Red" proves that the puzzle
    // set them.
    engine::Ref<PexesoPuzzle> Make(int tiles) {
        std::string yaml = R"(
- name: Game
  components:
    Animator: {machine: window}
    PexesoPuzzle:
      m_MainWindowAnimator: .
      onFinish: {call: Tally.Note, with: finished}
      m_Elements: [)";
        for (int i = 0; i < tiles; ++i) yaml += fmt::format("{}../Tile{}", i ? ", " : "", i);
        yaml += "]\n";
        for (int i = 0; i < tiles; ++i) {
            yaml += fmt::format(R"(
- name: Tile{0}
  components:
    Animator: {{machine: tile}}
    PexesoPuzzleElement:
      m_Controller: ../Game
      m_Animator: .
      m_PreviewSymbol: ./Symbol
      m_RedLed: ./Red
      m_OrangeLed: ./Orange
      m_GreenLed: ./Green
      onSuccess: {{call: Tally.Note, with: right{0}}}
      onFail: {{call: Tally.Note, with: wrong{0}}}
      onFinish: {{call: Tally.Note, with: done{0}}}
  children: [{{name: Symbol}}, {{name: Red, active: false}}, {{name: Orange}}, {{name: Green}}]
)",
                                i);
        }
        return Load(yaml)->Get<PexesoPuzzle>();
    }

    static PexesoPuzzleElement& Tile(int i) { return *On<PexesoPuzzleElement>(fmt::format("Tile{}", i)); }
    // Joins the names of the lit lights, so two lights at once, such as "RedOrange", fail a
    // comparison with a single name.
    static std::string Lights(int i) {
        std::string lit;
        for (const char* led : {"Red", "Orange", "Green"}) {
            if (Tile(i).GetNode().Find(led)->IsActive()) lit += led;
        }
        return lit;
    }
    // m_LastIndex counts within m_ActiveElements, from which solved tiles are removed, so it is
    // not a tile number. Once Tile0 has left, index 0 can mean Tile1. The number is therefore read
    // from the name after its four letters "Tile"; -1 means that nothing is being asked.
    static int Asked(const PexesoPuzzle& game) {
        return game.m_LastIndex < 0 ? -1 : std::stoi(game.m_ActiveElements[game.m_LastIndex]->Name().substr(4));
    }
};

TEST_F(MemoryGame, AWrongTileStaysRedAndARightOneLeavesUntilAllAreSolved) {
    const auto game = Make(3);
    game->activatePuzzle();
    EXPECT_EQ(Lights(0), "Red");
    const int asked = Asked(*game);
    ASSERT_GE(asked, 0);
    EXPECT_TRUE(Tile(asked).m_PreviewSymbol->IsActive());
    EXPECT_TRUE(game->m_MainWindowAnimator->Flag("IsOpen"));

    // Wraps round to stay on a real tile: if 2 is asked for, the wrong one is (2 + 1) % 3 = 0.
    const int wrong = (asked + 1) % 3;
    Tile(wrong).onClick();
    EXPECT_EQ(Lights(wrong), "Orange");
    // Just past the 0.3 s at which the tile calls back, and well before the window has finished
    // closing.
    RunSeconds(0.35f);
    EXPECT_EQ(Lights(wrong), "Red");
    EXPECT_EQ(Tally::Take(), fmt::format("wrong{}", wrong));
    EXPECT_EQ(game->m_ActiveElements.Count(), 3);
    EXPECT_EQ(game->m_LastIndex, -1);
    EXPECT_FALSE(game->m_MainWindowAnimator->Flag("IsOpen"));

    // Between the window's closing and the next question a tap changes nothing.
    Tile(asked).onClick();
    // About 0.7 s after the first tap the window, which began to close at about 0.3 s, is still
    // closing. With m_LastIndex at -1 even the tile asked for before counts as wrong.
    RunSeconds(0.35f);
    EXPECT_EQ(Tally::Take(), fmt::format("wrong{}", asked));
    // This passes 0.9 s, where the closing ends and a new question is put.
    RunSeconds(0.4f);
    ASSERT_GE(Asked(*game), 0) << "the window's closing asks again";

    std::string expected;
    for (int round = 0; round < 3; ++round) {
        const int now = Asked(*game);
        ASSERT_GE(now, 0);
        Tile(now).onClick();
        // Covers 0.3 s of opening and 0.6 s of closing, so the next round already has its
        // question.
        RunSeconds(1);
        EXPECT_EQ(Lights(now), "Green");
        expected += fmt::format("right{} ", now);
    }
    // The tiles finish together after the last right answer, in the order of m_Elements rather
    // than the order solved, and the game itself finishes last.
    EXPECT_EQ(Tally::Take(), expected + "done0 done1 done2 finished");
    EXPECT_TRUE(game->m_Finished);
    EXPECT_TRUE(Logged("Tile0 check status = True"));

    Tile(0).onClick();
    RunSeconds(0.5f);
    EXPECT_EQ(Lights(0), "Green") << "a solved tile ignores taps";
}

TEST_F(MemoryGame, OneTileIsAskedForUntilTappedAndASecondStartDoesNothing) {
    const auto game = Make(1);
    game->activatePuzzle();
    game->activatePuzzle();
    EXPECT_EQ(Tally::Take(), "");
    EXPECT_EQ(Asked(*game), 0);
    Tile(0).onClick();
    RunSeconds(1.2f);
    EXPECT_EQ(Tally::Take(), "right0 done0 finished");
    // Starting a finished game must not reset its tiles.
    game->activatePuzzle();
    EXPECT_TRUE(Tile(0).m_Done);
}

}  // namespace
}  // namespace Ruvek
