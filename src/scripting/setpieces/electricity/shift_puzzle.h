#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace engine {
class RectCollider;
}  // namespace engine

namespace Ruvek {

/// One tile of a `ShiftPuzzle`; cells count row by row from the top left.
class ShiftPuzzleTile : public engine::Component {
public:
    static void Describe(engine::Type<ShiftPuzzleTile>& type);

    /// The cell where it belongs.
    int finalPosition = 0;
    /// The cell it stands on.
    int position = 0;
    /// The cell it is sliding to.
    int newPosition = 0;
};

/// Tiles in a grid with one empty cell. A tap on a tile in the empty cell's row or column slides it and those between
/// toward the gap. The tiles' order below the root is the starting shuffle: tile i starts on cell i, the gap on the
/// last cell. The root's box takes the taps.
class ShiftPuzzle : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Type<ShiftPuzzle>& type);

    /// Lays the tiles out; leaves the puzzle untappable, with the reason in `editorMessage`, if they do not fit.
    void Init();
    void TileClicked(int cell);
    /// Completes the puzzle when every tile is home.
    bool CheckCompletion();
    engine::Vec3 CellCenter(int cell) const;

    void OnWake() override;
    void OnPointerDown(const engine::Pointer& pointer) override;

    int columns = 3;
    int rows = 3;
    float tileSpacing = 1;
    engine::Curve animationCurve = engine::Curve::Ease();
    float animationDuration = 0.2f;
    int gap = 0;
    engine::List<engine::Ref<ShiftPuzzleTile>> tiles;
    engine::Vec2 topLeft;
    std::string editorMessage;
    bool completed = false;
    engine::Event<> onComplete;
    engine::Event<> onTileMove;

private:
    void SlideTile(int from, int to);
    engine::RectCollider& Box() const;
};

}  // namespace Ruvek
