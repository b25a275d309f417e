/*
 * Sizes items from their wishes, in one way along the line and in another across it. Along it,
 * lengths add up and all items share the room; across it, the longest item counts and each is
 * placed by itself. Both passes take each wish from ItemWish, so measuring and placing follow the
 * same rules.
 */
#include "engine/ui/layout/line_layout.h"

#include "engine/content/type.h"
#include "engine/ui/layout/sizing.h"

namespace engine {

RUVEK_REGISTER(RowLayout);
RUVEK_REGISTER(ColumnLayout);

void LineLayout::Describe(Type<LineLayout>& type) {
    type.Base<Layout>()
        .Field("spacing", &LineLayout::spacing)
        .Field("itemWidth", &LineLayout::itemWidth)
        .Field("itemHeight", &LineLayout::itemHeight);
}

void RowLayout::Describe(Type<RowLayout>& type) {
    type.Base<LineLayout>();
}

void ColumnLayout::Describe(Type<ColumnLayout>& type) {
    type.Base<LineLayout>();
}

std::optional<SizeWish> LineLayout::Measure(int axis) {
    const SizeWish total = TotalWish(axis);
    // Stretch is a weight and not a length, so the padding stays out of it.
    return SizeWish{total.least + padding.Total()[axis], total.preferred + padding.Total()[axis], total.stretch};
}

void LineLayout::PlaceItems(int axis) {
    axis == lineAxis ? PlaceAlong() : PlaceAcross(axis);
}

SizeWish LineLayout::ItemWish(const AnchoredRect& item, int axis) const {
    const auto exactly = [](float length) { return SizeWish{length, length, 0}; };
    // An item that sizes itself would undo any other length.
    if (const auto fit = GetLive<FitContent>(item.GetNode()); fit && fit->Fits(axis))
        return exactly(WishOf(item, axis).preferred);

    const ItemSize rule = axis == kHorizontal ? itemWidth : itemHeight;
    if (rule == ItemSize::Keep) return exactly(item.Size()[axis]);
    if (rule == ItemSize::Preferred) return FindWish(item, axis).value_or(exactly(item.Size()[axis]));
    SizeWish wish = WishOf(item, axis);
    // Items that ask for no stretch get equal shares; one that asks for 2 gets twice as much.
    wish.stretch = std::max(wish.stretch, 1.f);
    return wish;
}

SizeWish LineLayout::TotalWish(int axis) {
    const Items& items = CollectItems();
    const bool along = axis == lineAxis;
    // One gap fewer than items; without the test, an empty line would get a negative length.
    const float gaps = along && !items.empty() ? spacing * (items.Count() - 1) : 0;
    const auto combine = [&](float a, float b) { return along ? a + b : std::max(a, b); };
    SizeWish total{gaps, gaps, 0};
    for (const Ref<AnchoredRect>& item : items) {
        const SizeWish wish = ItemWish(*item, axis);
        total = {combine(total.least, wish.least), combine(total.preferred, wish.preferred),
                 combine(total.stretch, wish.stretch)};
    }
    return total;
}

void LineLayout::PlaceAlong() {
    const SizeWish total = TotalWish(lineAxis);
    const float room = InnerLength(lineAxis);
    // How far all items get from least to preferred: totals of 100 and 300 in a room of 200 give
    // 0.5, so each goes halfway.
    const float granted = InverseLerp(total.least, total.preferred, room);
    // Only room beyond the preferred total is shared out: 400 against 300 with a total stretch of
    // 4 gives 25 per unit.
    const float perStretch = total.stretch > 0 ? std::max(room - total.preferred, 0.f) / total.stretch : 0;

    float inset = StartInset(lineAxis, Lerp(total.least, total.preferred, granted) + perStretch * total.stretch);
    // Walks the list that CollectItems refills, so the body must not call it or TotalWish on this
    // layout.
    for (const Ref<AnchoredRect>& item : CollectItems()) {
        const SizeWish wish = ItemWish(*item, lineAxis);
        const float length = Lerp(wish.least, wish.preferred, granted) + perStretch * wish.stretch;
        item->SetSpan(lineAxis, inset, length);
        inset += length + spacing;
    }
}

void LineLayout::PlaceAcross(int axis) {
    const float room = InnerLength(axis);
    for (const Ref<AnchoredRect>& item : CollectItems()) {
        const SizeWish wish = ItemWish(*item, axis);
        // Without stretch, an item of least 50 and preferred 80 gets 60 in a room of 60, 80 in
        // 200, and 50 in 30, where it overflows.
        const float length = Clamp(room, wish.least, wish.stretch > 0 ? room : wish.preferred);
        item->SetSpan(axis, StartInset(axis, length), length);
    }
}

}  // namespace engine
