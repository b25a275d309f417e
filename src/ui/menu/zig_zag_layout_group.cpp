#include "ui/menu/zig_zag_layout_group.h"

#include "engine/content/type.h"

namespace Ruvek {
namespace {

constexpr float kChildWidth = 100;
constexpr float kSwingPerChild = 0.01f;

}  // namespace

RUVEK_REGISTER(ZigZagLayoutGroup);

void ZigZagLayoutGroup::Describe(engine::Type<ZigZagLayoutGroup>& type) {
    type.Base<engine::Layout>()
        .Field("size", &ZigZagLayoutGroup::size)
        .Field("zigZag", &ZigZagLayoutGroup::zigZag)
        .Field("spacing", &ZigZagLayoutGroup::spacing)
        .Field("childForceExpandWidth", &ZigZagLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &ZigZagLayoutGroup::childForceExpandHeight)
        .Field("scrollable", &ZigZagLayoutGroup::scrollable);
}

float ZigZagLayoutGroup::finalSpacing() const {
    const int gaps = GetNode().Children().Count() - 1;
    return gaps < 1 ? 0 : (InnerLength(engine::kHorizontal) - size) / static_cast<float>(gaps);
}

engine::SizeWish ZigZagLayoutGroup::ChildWish(const engine::AnchoredRect& child, int axis) const {
    engine::SizeWish wish = WishOf(child, axis);
    const bool expands = axis == engine::kHorizontal ? childForceExpandWidth : childForceExpandHeight;
    if (expands) wish.stretch = std::max(wish.stretch, 1.f);
    return wish;
}

engine::SizeWish ZigZagLayoutGroup::CalcAlongAxis(int axis) {
    const float edges = padding.Total()[axis];
    engine::SizeWish total{.least = edges, .preferred = edges};
    float gap = 0;
    for (const auto& child : CollectItems()) {
        const engine::SizeWish wish = ChildWish(*child, axis);
        if (axis == engine::kHorizontal) {
            total = {total.least + gap + wish.least, total.preferred + gap + wish.preferred,
                     total.stretch + wish.stretch};
            gap = finalSpacing();
        } else {
            total = {std::max(total.least, wish.least + edges), std::max(total.preferred, wish.preferred + edges),
                     std::max(total.stretch, wish.stretch)};
        }
    }
    total.preferred = std::max(total.preferred, total.least);
    return total;
}

void ZigZagLayoutGroup::SetChildrenAlongAxis(int axis) {
    axis == engine::kHorizontal ? PlaceAlong() : PlaceAcross();
}

void ZigZagLayoutGroup::PlaceAlong() {
    if (scrollable) {
        const float width = static_cast<float>(GetNode().Children().Count()) * (size - spacing);
        Area().SetExtraSize({width, Area().ExtraSize().y});
    }
    const engine::SizeWish total = CalcAlongAxis(engine::kHorizontal);
    const bool hasSpareRoom = total.stretch == 0 && Area().Width() > total.preferred;
    float inset = hasSpareRoom ? StartInset(engine::kHorizontal, total.preferred - padding.Total().x) : padding.left;
    for (const auto& child : CollectItems()) {
        child->SetSpan(engine::kHorizontal, inset, kChildWidth);
        inset += finalSpacing();
    }
}

void ZigZagLayoutGroup::PlaceAcross() {
    const Items& children = CollectItems();
    float inset = -zigZag * static_cast<float>(children.Count()) * kSwingPerChild;
    for (const auto& child : children) {
        const engine::SizeWish wish = ChildWish(*child, engine::kVertical);
        const float most = wish.stretch > 0 ? Area().Height() : wish.preferred;
        child->SetSpan(engine::kVertical, inset, engine::Clamp(InnerLength(engine::kVertical), wish.least, most));
        inset = -inset;
    }
}

}  // namespace Ruvek
