#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// A grid: puts its items into equal cells, row by row.
class CellLayout : public Layout {
public:
    static void Describe(Type<CellLayout>& type);

    /// How many items stand side by side.
    int ColumnCount();

    std::optional<SizeWish> Measure(int axis) override;

    Vec2 cellSize{100};
    Vec2 spacing;
    /// 0 for as many as fit.
    int columns = 0;

protected:
    void PlaceItems(int axis) override;

private:
    float LengthOf(int cells, int axis) const;
    float GridLength(int axis);
};

}  // namespace engine
