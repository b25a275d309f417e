#pragma once

#include "engine/ui/layout/layout.h"

namespace engine {

/// Puts its items one after another.
class LineLayout : public Layout {
public:
    enum class ItemSize {
        Keep,       ///< The item's own.
        Preferred,  ///< What it asks for, as far as there is room; its own if it asks for nothing.
        Fill,       ///< It also takes a share of the spare room.
    };

    static void Describe(Type<LineLayout>& type);

    std::optional<SizeWish> Measure(int axis) override;

    float spacing = 0;
    ItemSize itemWidth = ItemSize::Keep;
    ItemSize itemHeight = ItemSize::Keep;

protected:
    explicit LineLayout(int lineAxis) : lineAxis(lineAxis) {}

    void PlaceItems(int axis) override;

private:
    SizeWish ItemWish(const AnchoredRect& item, int axis) const;
    /// What the items and the gaps between them need, without the padding.
    SizeWish TotalWish(int axis);
    void PlaceAlong();
    void PlaceAcross(int axis);

    const int lineAxis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    static void Describe(Type<RowLayout>& type);

    RowLayout() : LineLayout(kHorizontal) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
public:
    static void Describe(Type<ColumnLayout>& type);

    ColumnLayout() : LineLayout(kVertical) {}
};

}  // namespace engine
