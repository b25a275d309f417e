/*
 * Derives every cell's place from the column count, which in turn comes from the inner width
 * unless it is fixed. The width must therefore be settled before the height is measured or placed.
 */
#include "engine/ui/layout/cell_layout.h"

#include "engine/content/type.h"

namespace engine {
namespace {

// A width made for exactly so many cells must not lose one to rounding.
constexpr float kWidthTolerance = 0.01f;

}  // namespace

RUVEK_REGISTER(CellLayout);

void CellLayout::Describe(Type<CellLayout>& type) {
    type.Base<Layout>()
        .Field("cellSize", &CellLayout::cellSize)
        .Field("spacing", &CellLayout::spacing)
        .Field("columns", &CellLayout::columns);
}

int CellLayout::ColumnCount() {
    // The last cell needs no gap after it, so one spacing is added: 320 wide with cells of 100 and
    // gaps of 10 gives 330 / 110 = 3.
    const int fitting = FloorToInt((InnerLength(kHorizontal) + spacing.x + kWidthTolerance) / (cellSize.x + spacing.x));
    // Never below 1, because the row arithmetic divides by it.
    return std::max(std::min(columns > 0 ? columns : fitting, CollectItems().Count()), 1);
}

std::optional<SizeWish> CellLayout::Measure(int axis) {
    const float margins = padding.Total()[axis];
    // At least one column, at best all items in a single row.
    if (axis == kHorizontal && columns <= 0)
        return SizeWish{margins + cellSize.x, margins + LengthOf(CollectItems().Count(), axis)};
    const float length = margins + GridLength(axis);
    return SizeWish{length, length};
}

void CellLayout::PlaceItems(int axis) {
    const float start = StartInset(axis, GridLength(axis));
    const int across = ColumnCount();
    const Items& items = CollectItems();
    for (int i = 0; i < items.Count(); ++i) {
        const int cell = axis == kHorizontal ? i % across : i / across;
        items[i]->SetSpan(axis, start + cell * (cellSize + spacing)[axis], cellSize[axis]);
    }
}

float CellLayout::LengthOf(int cells, int axis) const {
    return cells > 0 ? cells * (cellSize + spacing)[axis] - spacing[axis] : 0;
}

float CellLayout::GridLength(int axis) {
    const int across = ColumnCount();
    // Rounds up: 7 items, 3 across, make (7 + 2) / 3 = 3 rows.
    return LengthOf(axis == kHorizontal ? across : (CollectItems().Count() + across - 1) / across, axis);
}

}  // namespace engine
