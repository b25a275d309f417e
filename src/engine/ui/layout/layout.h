#pragma once

#include "engine/ui/canvas/widget.h"

namespace engine {

/// The base of widgets that place their node's children. A subclass overrides `Measure` and `PlaceItems`, and places
/// each item with `AnchoredRect::SetSpan`.
class Layout : public Widget {
public:
    static void Describe(Type<Layout>& type);

    /// The most that a node's widgets ask for, with its `SizeHint` applied; nothing when none of them cares.
    static std::optional<SizeWish> FindWish(const AnchoredRect& item, int axis);
    static SizeWish WishOf(const AnchoredRect& item, int axis) { return FindWish(item, axis).value_or(SizeWish()); }

    void Arrange(int axis) final;

    Insets padding;
    Alignment align = Alignment::TopLeft;

protected:
    using Items = List<Ref<AnchoredRect>>;

    virtual void PlaceItems(int axis) = 0;

    /// The active children that take part. The list is filled anew by each call.
    const Items& CollectItems();
    /// The rectangle's length without the padding.
    float InnerLength(int axis) const { return Area().Size()[axis] - padding.Total()[axis]; }
    /// How far from the left or top edge something of this length begins, by the padding and the alignment.
    float StartInset(int axis, float length) const;

private:
    Items collected;
};

}  // namespace engine
