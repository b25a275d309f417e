#pragma once

#include "engine/math/curve.h"
#include "engine/ui/layout/layout.h"

namespace Ruvek {

/// Puts its items on an ellipse around its middle, and sizes each by how far it is turned from `scaledAngle`.
/// Angles are in degrees: 0 is straight below the middle, and 90 to the right of it.
class RadialGenieLayoutGroup : public engine::Layout {
public:
    static void Describe(engine::Type<RadialGenieLayoutGroup>& type);

    void Rotate(float newAngle) { angle = newAngle; }
    /// The gap that it asks of a layout around it, for each two children, active or not.
    float finalSpacing() const;

    std::optional<engine::SizeWish> Measure(int axis) override;

    /// Of an item, as a fraction of the rectangle.
    float size = 100;
    /// As a fraction of the rectangle.
    float radius = 100;
    /// From one item to the next.
    float spacing = 0;
    /// The first item lies at the sum of these two.
    float angle = 0;
    float angleOffset = 0;
    float scaledAngle = 0;
    /// An item's scale, from at `scaledAngle` (0) to opposite it (1).
    engine::Curve scaleCurve = engine::Curve::Line(0, 1, 1, 1);

protected:
    void PlaceItems(int axis) override;
};

}  // namespace Ruvek
