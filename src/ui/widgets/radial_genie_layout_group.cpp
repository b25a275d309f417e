/*
 * Spreads items around an ellipse by angle and scales them by their turn from a chosen angle.
 * Measure adds up what the items ask for and reports it to a layout around this one, while
 * PlaceItems sets their real spans, one axis per call. The two are independent: placement uses the
 * angles and the rectangle's size, not the measured wishes.
 */
#include "ui/widgets/radial_genie_layout_group.h"

#include "core/utils/maths.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(RadialGenieLayoutGroup);

void RadialGenieLayoutGroup::Describe(engine::Type<RadialGenieLayoutGroup>& type) {
    type.Base<Layout>()
        .Field("size", &RadialGenieLayoutGroup::size)
        .Field("radius", &RadialGenieLayoutGroup::radius)
        .Field("spacing", &RadialGenieLayoutGroup::spacing)
        .Field("angle", &RadialGenieLayoutGroup::angle)
        .Field("angleOffset", &RadialGenieLayoutGroup::angleOffset)
        .Field("scaledAngle", &RadialGenieLayoutGroup::scaledAngle)
        .Field("scaleCurve", &RadialGenieLayoutGroup::scaleCurve)
        .Operation("Rotate", &RadialGenieLayoutGroup::Rotate);
}

float RadialGenieLayoutGroup::finalSpacing() const {
    const int gaps = GetNode().Children().Count() - 1;
    // With one child or none there is no gap, and nothing to divide by.
    return gaps > 0 ? (InnerLength(engine::kHorizontal) - size) / gaps : 0;
}

std::optional<engine::SizeWish> RadialGenieLayoutGroup::Measure(int axis) {
    const Items& items = CollectItems();
    const bool inRow = axis == engine::kHorizontal;
    // Wishes of 40 and 60 join to 100 across, but to 60 in height.
    const auto join = [inRow](float total, float more) { return inRow ? total + more : std::max(total, more); };

    engine::SizeWish total;
    for (const auto& item : items) {
        const engine::SizeWish wish = WishOf(*item, axis);
        total = {join(total.least, wish.least), join(total.preferred, wish.preferred),
                 join(total.stretch, wish.stretch)};
    }
    // Without items the count less one would be -1, so it is held at 0.
    const float spare = padding.Total()[axis] + (inRow ? finalSpacing() * std::max(items.Count() - 1, 0) : 0);
    // The preferred size never falls below the least: 80 and 50 give 80 for both, plus the spare.
    return engine::SizeWish{spare + total.least, spare + std::max(total.least, total.preferred), total.stretch};
}

void RadialGenieLayoutGroup::PlaceItems(int axis) {
    const float length = Area().Size()[axis];
    const Items& items = CollectItems();
    for (int i = 0; i < items.Count(); ++i) {
        // With angle 30, offset 15 and spacing 45, the third item (i = 2) lies at 135 degrees.
        const float radians = engine::ToRadians(angle + angleOffset + spacing * i);
        const float fromFocus = std::abs(Maths::DeltaAngleRad(engine::ToRadians(scaledAngle), radians));
        // The curve is read by the share of half a turn, so an item 90 degrees away takes its
        // value at 0.5.
        const float itemLength = length * size * scaleCurve.At(fromFocus / engine::kPi);
        const float reach = axis == engine::kHorizontal ? std::sin(radians) : std::cos(radians);
        // The span starts half an item before its middle. At length 400, radius 0.25 and reach 1
        // the middle is at 300, so an item 80 long starts at 260.
        items[i]->SetSpan(axis, length * (0.5f + radius * reach) - itemLength / 2, itemLength);
    }
}

}  // namespace Ruvek
