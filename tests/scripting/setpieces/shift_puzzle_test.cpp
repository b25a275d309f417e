/*
 * Tests a sliding puzzle on a 3 × 3 board with eight tiles and one gap. Tiles start on cells 0 to
 * 7 in child order and the gap on cell 8; finalPosition says where each belongs. A tap moves the
 * gap to the tapped cell at once, while the tiles glide there and the board's collider stays off.
 * The tests wait 0.3 s to let a slide end before they look at places.
 */
#include "scripting/setpieces/electricity/shift_puzzle.h"
#include "engine/physics/rect_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/events/pointer.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class SlidingTiles : public EngineTest {
protected:
    /// A 3 × 3 puzzle whose tiles, in order, belong on these cells.
    engine::Ref<ShiftPuzzle> Make(std::vector<int> homes) {
        std::string children;
        // Only the home is written out. Where a tile starts follows from its place in this list,
        // so {0, 1, 2, 3, 4, 5, 6, 8} puts the last tile on cell 7, one step from home.
        for (const int home : homes)
            children += fmt::format("    - components: {{ShiftPuzzleTile: {{finalPosition: {}}}}}\n", home);
        return Load(fmt::format(R"(
position: [10, 5]
components:
  RectCollider: {{trigger: true}}
  ShiftPuzzle:
    tileSpacing: 2
    animationCurve: [[0, 0], [1, 1]]
    onComplete: {{call: Tally.Note, with: solved}}
    onTileMove: {{call: Tally.Note, with: moved}}
children:
{}
)",
                                children))
            ->Get<ShiftPuzzle>();
    }

    // Relative to the puzzle, so the offset of (10, 5) does not enter the expected values.
    static engine::Vec2 Place(const ShiftPuzzleTile& tile) { return engine::Vec2(tile.GetNode().LocalPosition()); }
};

TEST_F(SlidingTiles, ATapSlidesTheTilesBetweenItAndTheGapAlongARowOrAColumn) {
    const auto puzzle = Make({0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(puzzle->editorMessage, "");
    EXPECT_EQ(puzzle->gap, 8);
    // Three cells of spacing 2 make a side of 6. Cells are numbered by rows from the top left
    // around a centre of (0, 0), so cell 0 lies at (-2, 2) and cell 7, in the middle of the bottom
    // row, at (0, -2).
    EXPECT_EQ(puzzle->Get<engine::RectCollider>()->Size(), engine::Vec2(6, 6));
    EXPECT_EQ(Place(*puzzle->tiles[0]), engine::Vec2(-2, 2));
    EXPECT_EQ(Place(*puzzle->tiles[7]), engine::Vec2(0, -2));

    // The gap is at 8 and cell 2 is in the same column, so the tiles on 5 and 2 both move down one
    // cell, to 8 and 5.
    puzzle->TileClicked(2);
    EXPECT_FALSE(puzzle->Get<engine::RectCollider>()->IsEnabled()) << "no taps while tiles slide";
    RunSeconds(0.3f);
    EXPECT_TRUE(puzzle->Get<engine::RectCollider>()->IsEnabled());
    EXPECT_EQ(puzzle->gap, 2);
    // The index in tiles stays with the tile; position is the cell that it occupies now.
    EXPECT_EQ(puzzle->tiles[2]->position, 5);
    EXPECT_EQ(puzzle->tiles[5]->position, 8);
    EXPECT_EQ(Place(*puzzle->tiles[2]), engine::Vec2(2, 0));
    EXPECT_EQ(Place(*puzzle->tiles[5]), engine::Vec2(2, -2));

    // The same along a row: with the gap on 2, the tiles on 0 and 1 each move one cell to the
    // right.
    puzzle->TileClicked(0);
    RunSeconds(0.3f);
    EXPECT_EQ(puzzle->gap, 0);
    EXPECT_EQ(puzzle->tiles[0]->position, 1);
    EXPECT_EQ(puzzle->tiles[1]->position, 2);

    puzzle->TileClicked(4);  // neither its row nor its column
    puzzle->TileClicked(0);  // the gap itself
    EXPECT_EQ(puzzle->gap, 0);
    EXPECT_EQ(Tally::Take(), "moved moved") << "a layout that starts solved is not reported";
    EXPECT_FALSE(puzzle->completed);
}

TEST_F(SlidingTiles, TheLastMoveHomeCompletesItForGood) {
    const auto puzzle = Make({0, 1, 2, 3, 4, 5, 6, 8});
    puzzle->TileClicked(7);
    // Both events come from the tap itself, before the slide has had any time to run.
    EXPECT_EQ(Tally::Take(), "moved solved");
    RunSeconds(0.3f);
    EXPECT_TRUE(puzzle->completed);
    EXPECT_FALSE(puzzle->Get<engine::RectCollider>()->IsEnabled()) << "the slide's end must not make it tappable";
    EXPECT_TRUE(Logged("ShiftPuzzle completed"));
    // A direct call still moves the tile, even after completion. What keeps a player's taps away
    // is the collider, which stays disabled.
    puzzle->TileClicked(8);
    EXPECT_EQ(Tally::Take(), "moved");
}

TEST_F(SlidingTiles, ALayoutThatCannotBePlayedSaysWhyAndTakesNoTaps) {
    const auto missing = Make({0, 1, 2, 3, 4, 5, 6});
    EXPECT_EQ(missing->editorMessage, "Wrong number of tiles in ShifPuzzle. 8 tiles expected.");
    EXPECT_FALSE(missing->Get<engine::RectCollider>()->IsEnabled());
    // The sixth tile claims cell 2, which the third already has. The count is right here, so this
    // reaches the check for conflicts.
    const auto clash = Make({0, 1, 2, 3, 4, 2, 6, 7});
    EXPECT_EQ(clash->editorMessage, "Conflict of finalPositions in ShifPuzzle tiles. 2 is already used.");
    EXPECT_FALSE(clash->Get<engine::RectCollider>()->IsEnabled());
}

TEST_F(SlidingTiles, APressFindsItsCellThroughTheCamera) {
    const auto camera =
        Load("{tag: MainCamera, position: [0, 0, -10], components: {Camera: {orthographic: true, size: 10}}}")
            ->Get<engine::Camera>();
    const auto puzzle = Make({0, 1, 2, 3, 4, 5, 6, 7});
    engine::Pointer finger(0);
    const auto press = [&](engine::Vec2 world) {
        // A pointer carries screen coordinates, so the world point is projected first and the
        // puzzle has to convert it back.
        finger.position = engine::Vec2(camera->WorldToScreen(engine::Vec3(world, 0)));
        puzzle->OnPointerDown(finger);
        RunSeconds(0.3f);
    };
    // Relative to the puzzle this is (2.5, 2.2). Cell 2 is centred on (2, 2) and reaches one unit
    // each way, so the press need not hit the centre.
    press({12.5f, 7.2f});  // cell 2
    EXPECT_EQ(puzzle->gap, 2);
    press({7, 5});  // outside
    EXPECT_EQ(puzzle->gap, 2);
}

}  // namespace
}  // namespace Ruvek
