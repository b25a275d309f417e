/*
 * Runs a sliding tile puzzle on a grid of numbered cells. Init lays out the tiles and enables the
 * box, a press is turned into a cell, and TileClicked slides the tiles between that cell and the
 * gap. The box is disabled while tiles slide and after completion, which keeps presses away from a
 * board in motion. Positions count as changed as soon as a slide starts, so completion can be
 * announced before the tiles have arrived.
 */
#include "scripting/setpieces/electricity/shift_puzzle.h"

#include <cmath>

#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/physics/rect_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/events/pointer.h"

namespace Ruvek {

RUVEK_REGISTER(ShiftPuzzle);
RUVEK_REGISTER(ShiftPuzzleTile);

void ShiftPuzzleTile::Describe(engine::Type<ShiftPuzzleTile>& type) {
    type.Field("finalPosition", &ShiftPuzzleTile::finalPosition)
        .Field("position", &ShiftPuzzleTile::position)
        .Field("newPosition", &ShiftPuzzleTile::newPosition);
}

void ShiftPuzzle::Describe(engine::Type<ShiftPuzzle>& type) {
    type.Field("columns", &ShiftPuzzle::columns)
        .Field("rows", &ShiftPuzzle::rows)
        .Field("tileSpacing", &ShiftPuzzle::tileSpacing)
        .Field("animationCurve", &ShiftPuzzle::animationCurve)
        .Field("animationDuration", &ShiftPuzzle::animationDuration)
        .Field("gap", &ShiftPuzzle::gap)
        .Field("tiles", &ShiftPuzzle::tiles)
        .Field("topLeft", &ShiftPuzzle::topLeft)
        .Field("editorMessage", &ShiftPuzzle::editorMessage)
        .Field("completed", &ShiftPuzzle::completed)
        .Field("onComplete", &ShiftPuzzle::onComplete)
        .Field("onTileMove", &ShiftPuzzle::onTileMove)
        .Operation("Init", &ShiftPuzzle::Init)
        .Operation("TileClicked", &ShiftPuzzle::TileClicked)
        .Operation("CheckCompletion", &ShiftPuzzle::CheckCompletion);
}

engine::RectCollider& ShiftPuzzle::Box() const {
    return *Get<engine::RectCollider>();
}

void ShiftPuzzle::OnWake() {
    Init();
}

// With 3 columns, a spacing of 1 and `topLeft` at (-1, 1), cell 5 is column 2 of row 1 and lies at
// (1, 0).
engine::Vec3 ShiftPuzzle::CellCenter(int cell) const {
    return {topLeft.x + tileSpacing * static_cast<float>(cell % columns),
            topLeft.y - tileSpacing * static_cast<float>(cell / columns), 0};
}

void ShiftPuzzle::Init() {
    // Disabled first and enabled only at the very end, so either early return leaves the puzzle
    // untappable.
    Box().SetEnabled(false);
    tiles = GetNode().FindAllBelow<ShiftPuzzleTile>();
    const int expected = columns * rows - 1;
    if (tiles.Count() != expected) {
        editorMessage = fmt::format("Wrong number of tiles in ShifPuzzle. {} tiles expected.", expected);
        return;
    }
    topLeft = {-(static_cast<float>(columns) * tileSpacing - tileSpacing) / 2,
               (static_cast<float>(rows) * tileSpacing - tileSpacing) / 2};
    for (int i = 0; i < tiles.Count(); ++i) {
        ShiftPuzzleTile& tile = *tiles[i];
        // Two tiles with the same goal could never both be home, so the puzzle could not be
        // completed.
        for (int j = 0; j < i; ++j) {
            if (tiles[j]->finalPosition != tile.finalPosition) continue;
            editorMessage =
                fmt::format("Conflict of finalPositions in ShifPuzzle tiles. {} is already used.", tile.finalPosition);
            return;
        }
        tile.GetNode().SetLocalPosition(CellCenter(i));
        tile.position = tile.newPosition = i;
    }
    editorMessage.clear();
    // With the tiles as the only children, this is the last cell.
    gap = GetNode().Children().Count();
    Box().SetOffset({});
    Box().SetSize({static_cast<float>(columns) * tileSpacing, static_cast<float>(rows) * tileSpacing});
    Box().SetEnabled(true);
}

void ShiftPuzzle::OnPointerDown(const engine::Pointer& pointer) {
    const engine::Ref<engine::Camera> camera = pointer.PressCamera() ? pointer.PressCamera() : engine::Camera::Main();
    if (!camera) return;
    // The press is made relative to the root by subtraction alone, so the root is expected to have
    // no rotation or scale.
    const engine::Vec2 point =
        engine::Vec2(camera->ScreenToWorld(engine::Vec3(pointer.position, 0))) - GetNode().Position2D();
    const float half = tileSpacing / 2;
    for (int cell = 0; cell < columns * rows; ++cell) {
        const engine::Vec3 center = CellCenter(cell);
        // The comparison is strict: a press exactly on the border between two cells hits neither.
        if (std::abs(point.x - center.x) < half && std::abs(point.y - center.y) < half) {
            TileClicked(cell);
            return;
        }
    }
}

void ShiftPuzzle::TileClicked(int cell) {
    // Signed distance from the cell to the gap in rows and columns. Exactly one must be nonzero; a
    // press on the gap itself or off its row and column does nothing.
    const int rowOffset = gap / columns - cell / columns;
    const int columnOffset = gap % columns - cell % columns;
    int offset = 0;
    int step = 0;
    if (columnOffset == 0 && rowOffset != 0) {
        offset = rowOffset;
        step = (offset > 0 ? 1 : -1) * columns;
    } else if (rowOffset == 0 && columnOffset != 0) {
        offset = columnOffset;
        step = offset > 0 ? 1 : -1;
    } else {
        return;
    }
    // With 3 columns, the gap on 8 and a press on 6, the step is 1 and the slides are 6 to 7 and 7
    // to 8. A press on 2 has a step of 3: 2 to 5, then 5 to 8.
    for (int k = 0; k < std::abs(offset); ++k) SlideTile(cell + k * step, cell + (k + 1) * step);
    gap = cell;
    // Positions change only after the loop, because SlideTile finds its tile by the old
    // `position`. Changed at once, the tile moved from 6 to 7 would share cell 7 with the next one
    // to move.
    for (const auto& tile : tiles) tile->position = tile->newPosition;
    onTileMove();
    CheckCompletion();
}

void ShiftPuzzle::SlideTile(int from, int to) {
    const auto found = std::ranges::find_if(tiles, [&](const auto& tile) { return tile->position == from; });
    if (found == tiles.end()) return;
    ShiftPuzzleTile& tile = **found;
    Box().SetEnabled(false);
    engine::Tween::MoveLocalTo(tile.GetNode(), CellCenter(to), animationDuration,
                               {.easing = animationCurve, .owner = *this, .onDone = [this] {
                                    // The last move sets `completed` while its tiles are still
                                    // sliding, so the box then stays off for good.
                                    if (!completed) Box().SetEnabled(true);
                                }});
    tile.newPosition = to;
}

bool ShiftPuzzle::CheckCompletion() {
    if (completed) return true;
    if (!std::ranges::all_of(tiles, [](const auto& tile) { return tile->position == tile->finalPosition; })) {
        return false;
    }
    engine::Log::Info("ShiftPuzzle completed");
    Box().SetEnabled(false);
    // Set before the event, so a listener that checks again gets true and does not fire
    // `onComplete` twice.
    completed = true;
    onComplete();
    return true;
}

}  // namespace Ruvek
