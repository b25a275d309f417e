#pragma once

#include "engine/ui/layout/layout.h"

namespace Ruvek {

/// Spreads its children evenly over its width, by turns above and below its top edge.
class ZigZagLayoutGroup : public engine::Layout {
public:
    static void Describe(engine::Type<ZigZagLayoutGroup>& type);

    /// From one child to the next. Inactive children count too; with fewer than two it is 0.
    float finalSpacing() const;

    std::optional<engine::SizeWish> Measure(int axis) override { return CalcAlongAxis(axis); }

    /// The width kept for the last child, and each child's share of the width when `scrollable`.
    float size = 80;
    /// The swing, in hundredths of a unit for each child.
    float zigZag = 100;
    /// Taken off each child's share when `scrollable`.
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    /// It widens itself to hold all children.
    bool scrollable = false;

protected:
    void PlaceItems(int axis) override { SetChildrenAlongAxis(axis); }

private:
    engine::SizeWish ChildWish(const engine::AnchoredRect& child, int axis) const;
    engine::SizeWish CalcAlongAxis(int axis);
    void SetChildrenAlongAxis(int axis);
    void PlaceAlong();
    void PlaceAcross();
};

}  // namespace Ruvek
