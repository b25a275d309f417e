/*
 * Loads an ice bridge of ten pieces in a given order, turns its blocks or shifts the row, and
 * reads the order back as a digit string. The scene's completion event notes a word in Tally, so
 * taking the tally shows whether a move made the bridge whole. Frames are run only where placing
 * or gliding matters, since the order itself changes as soon as a move is called.
 */
#include "scripting/setpieces/mars/ice_bridge_puzzle.h"
#include "support/engine_test.h"
#include "support/near.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class IceBridgeTest : public EngineTest {
protected:
    /// Ten anchors a unit apart, and ten pieces placed as `start` says.
    engine::Ref<IceBridgePuzzle> Bridge(std::string_view start) {
        std::string anchors, pieces;
        for (int i = 0; i < IceBridgePuzzle::kCount; ++i) {
            anchors += fmt::format("  - {{name: Anchor{0}, position: [{0}, 0]}}\n", i);
            pieces += fmt::format("  - {{name: Piece{0}, position: [0, 5]}}\n", i);
        }
        const auto bridge = Load(fmt::format(R"(
name: Bridge
components:
  IceBridgePuzzle:
    m_Elements: [{}]
    m_Pivots: [{}]
    m_InitSettings: {}
    onComplete: {{call: Tally.Note, with: whole}}
children:
{}{})",
                                             List("./Piece"), List("./Anchor"), start, anchors, pieces));
        RunFrames();
        return bridge->Get<IceBridgePuzzle>();
    }

    static std::string List(std::string_view prefix) {
        std::string list;
        for (int i = 0; i < IceBridgePuzzle::kCount; ++i) list += fmt::format("{}{}{}", i ? ", " : "", prefix, i);
        return list;
    }

    static std::string Setting(const IceBridgePuzzle& bridge) {
        // Character i stands for place i and its digit for the piece there, which works because
        // pieces are numbered 0 to 9: "1023456789" has piece 1 at place 0.
        std::string text;
        for (const int element : bridge.m_CurrentSetting) text += std::to_string(element);
        return text;
    }
};

TEST_F(IceBridgeTest, MovesRearrangeThePiecesAndUndoEachOther) {
    const auto bridge = Bridge("[1, 0, 2, 3, 4, 5, 6, 7, 8, 9]");
    EXPECT_EQ(Setting(*bridge), "1023456789");
    EXPECT_NEAR(NodeNamed("Piece1").Position().x, 0, 1e-5f) << "each piece hangs from its place's anchor";

    // Block 1 swaps places 1 and 4, so a second turn of it restores the order.
    bridge->onRotate(1);
    EXPECT_EQ(Setting(*bridge), "1423056789");
    bridge->onRotate(1);
    EXPECT_EQ(Setting(*bridge), "1023456789");
    bridge->onRotate(3);
    EXPECT_EQ(Setting(*bridge), "1023456879");
    bridge->onRotate(3);
    bridge->onRotate(17);
    EXPECT_EQ(Setting(*bridge), "0123456789") << "an unknown block swaps the first two";
    EXPECT_EQ(Tally::Take(), "whole");

    const auto scrambled = Bridge("[3, 0, 2, 1, 4, 5, 6, 7, 8, 9]");
    scrambled->moveRight();
    // The piece at the last place wraps to the first: 9 leaves place 9 for place 0 and the others
    // go up one.
    EXPECT_EQ(Setting(*scrambled), "9302145678");
    scrambled->moveLeft();
    EXPECT_EQ(Setting(*scrambled), "3021456789");
    for (int i = 0; i < 10; ++i) scrambled->moveRight();
    EXPECT_EQ(Setting(*scrambled), "3021456789");
    EXPECT_EQ(Tally::Take(), "");
}

TEST_F(IceBridgeTest, AShiftGlidesThePiecesOnAndTurnsThoseRoundTheBendsOver) {
    const auto bridge = Bridge("[3, 0, 2, 1, 4, 5, 6, 7, 8, 9]");
    bridge->moveRight();
    RunSeconds(0.5f);
    engine::Node& overBend = NodeNamed("Piece2");  // From place 2 into 3.
    EXPECT_GT(overBend.Position().x, 2.05f);
    EXPECT_LT(overBend.Position().x, 3);
    // About half way along, the piece is near a quarter turn. The abs accepts either direction,
    // and the wrap below counts a final full turn as zero.
    EXPECT_NEAR(std::abs(overBend.LocalAngle()), 90, 5);
    EXPECT_NEAR(NodeNamed("Piece4").LocalAngle(), 0, 1e-3f) << "one that stays on a straight";
    RunSeconds(0.6f);
    EXPECT_NEAR(overBend.Position().x, 3, 1e-3f);
    EXPECT_NEAR(engine::Wrap(overBend.LocalAngle(), 360), 0, 1e-3f);
    EXPECT_EQ(overBend.Parent()->Name(), "Anchor3");
}

TEST_F(IceBridgeTest, TheIdentityIsWholeOnlyAfterAMoveAndThenNothingMovesIt) {
    const auto bridge = Bridge("[0, 1, 2, 3, 4, 5, 6, 7, 8, 9]");
    EXPECT_FALSE(bridge->completed()) << "the start is not tested";
    // A block swaps a place with its mirror, and so keeps a whole bridge whole.
    bridge->onRotate(2);
    EXPECT_EQ(Tally::Take(), "whole");
    EXPECT_TRUE(bridge->completed());
    bridge->moveLeft();
    bridge->onRotate(0);
    // Only the swap of places 2 and 3 from onRotate(2) shows, so a completed bridge ignores both
    // later moves.
    EXPECT_EQ(Setting(*bridge), "0132456789");
    EXPECT_EQ(Tally::Take(), "");

    EXPECT_EQ(IceBridgePuzzle::getReverseIndex(7), 8);
    // Places run from 0 to 9, so 10 has no mirror and gets the sentinel.
    EXPECT_EQ(IceBridgePuzzle::getReverseIndex(10), std::numeric_limits<int>::min());
}

}  // namespace
}  // namespace Ruvek
