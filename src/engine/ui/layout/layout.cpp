/*
 * Merges what a node's widgets ask for and supplies the item list and insets with which subclasses
 * place children. Since a layout is itself a widget, measuring an item that holds one descends
 * into its children.
 */
#include "engine/ui/layout/layout.h"

#include "engine/content/type.h"
#include "engine/ui/layout/sizing.h"

namespace engine {

void Layout::Describe(Type<Layout>& type) {
    type.Field("padding", &Layout::padding).Field("align", &Layout::align);
}

std::optional<SizeWish> Layout::FindWish(const AnchoredRect& item, int axis) {
    std::optional<SizeWish> most;
    ForEachWidget(item.GetNode(), [&](Widget& widget) {
        const std::optional<SizeWish> wish = widget.Measure(axis);
        if (!wish) return;
        const SizeWish others = most.value_or(SizeWish());
        // Each part is the greatest on its own: least 10, preferred 50 beside least 30, preferred
        // 20 gives 30 and 50.
        most = {std::max(others.least, wish->least), std::max(others.preferred, wish->preferred),
                std::max(others.stretch, wish->stretch)};
    });
    if (const auto hint = GetLive<SizeHint>(item.GetNode())) hint->Amend(most, axis);
    if (most) most->preferred = std::max(most->preferred, most->least);
    return most;
}

void Layout::Arrange(int axis) {
    // The items depend on this node's size, whichever of the two components comes first.
    if (const auto fit = GetLive<FitContent>(GetNode())) fit->Arrange(axis);
    PlaceItems(axis);
}

// Each call refills the list that earlier callers still refer to, so don't call it while looping
// over the result.
const Layout::Items& Layout::CollectItems() {
    collected.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        const auto hint = GetLive<SizeHint>(*child);
        if (child->IsActive() && !(hint && hint->ignored)) collected.push_back(AnchoredRect::Of(*child));
    }
    return collected;
}

float Layout::StartInset(int axis, float length) const {
    const float leading = axis == kHorizontal ? padding.left : padding.top;
    // With padding 10, inner length 300, length 200 and a share of 0.5, the start is 10 + 50 = 60.
    return leading + (InnerLength(axis) - length) * SpareShareBefore(align)[axis];
}

}  // namespace engine
