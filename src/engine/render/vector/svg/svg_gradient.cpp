/*
 * Reads a gradient element into a Paint. Read settles the coordinate units first, because they
 * decide what percentages and defaults refer to. ReadLinear or ReadRadial then builds a placement
 * that takes a standard gradient to its spot, the element's own transform is applied over it, and
 * the stops are added last.
 */
#include "engine/render/vector/svg/svg_gradient.h"

#include "engine/render/vector/svg/svg_element.h"
#include "engine/render/vector/svg/svg_values.h"

namespace engine {
namespace {

/// A focus on the circle itself would leave half of the plane without a colour.
constexpr float kFarthestFocus = 0.99f;

float TakeShare(SvgElement& element, std::string_view attribute, float whole, float fallback) {
    const auto read = [&](std::string_view text) { return SvgValues::ReadShare(text, whole); };
    return element.Take(attribute, read).value_or(fallback);
}

Vec2 TakePoint(SvgElement& element, std::string_view x, std::string_view y, Vec2 whole, Vec2 fallback) {
    return {TakeShare(element, x, whole.x, fallback.x), TakeShare(element, y, whole.y, fallback.y)};
}

Gradient ReadStops(SvgElement& gradient) {
    if (gradient.children.empty()) gradient.Fail("has no stops");
    Gradient colors;
    float position = 0;
    for (SvgElement& stop : gradient.children) {
        if (stop.name != "stop") stop.Fail("cannot stand in a gradient");
        // An offset cannot fall behind the one before: 0.5 followed by 0.3 counts as 0.5 twice.
        position = Clamp(TakeShare(stop, "offset", 1, 0), position, 1);
        Color color = stop.Take("stop-color", SvgValues::ReadColor).value_or(kBlack);
        color.a *= Clamp01(TakeShare(stop, "stop-opacity", 1, 1));
        stop.ExpectAllTaken();
        colors.Add({position, color});
    }
    return colors;
}

Paint ReadLinear(SvgElement& element, Vec2 whole) {
    const Vec2 from = TakePoint(element, "x1", "y1", whole, {});
    const Vec2 along = TakePoint(element, "x2", "y2", whole, {whole.x, 0}) - from;
    // Takes (0, 0) to the start and (1, 0) to the end; the second axis makes the bands run square
    // to that line.
    return {.kind = Paint::Kind::Linear, .placement = {along, Perpendicular(along), from}};
}

Paint ReadRadial(SvgElement& element, Vec2 whole) {
    const Vec2 center = TakePoint(element, "cx", "cy", whole, whole / 2.f);
    const Vec2 focus = TakePoint(element, "fx", "fy", whole, center);
    // SVG measures a radius against the diagonal over the root of 2: 1 for the unit square, about
    // 354 for 300 by 400.
    const float diameter = Length(whole) / std::sqrt(2.f);
    const float radius = TakeShare(element, "r", diameter, diameter / 2);
    if (radius < kTinyLength) element.Fail("r must be above 0");
    // Places the unit circle on the gradient's circle, so the focus is given in radii from the
    // centre.
    return {.kind = Paint::Kind::Radial,
            .placement = Affine::Compose(center, 0, Vec2(radius)),
            .focus = Limited((focus - center) / radius, kFarthestFocus)};
}

}  // namespace

bool SvgGradient::IsOne(const SvgElement& element) {
    return element.name == "linearGradient" || element.name == "radialGradient";
}

SvgGradient SvgGradient::Read(SvgElement& element, Vec2 viewSize) {
    // A missing attribute compares unequal to 1 too, which makes the shape's box the default.
    const bool spansShape = element.TakeChoice("gradientUnits", {"objectBoundingBox", "userSpaceOnUse"}) != 1;
    const Vec2 whole = spansShape ? Vec2(1) : viewSize;
    Paint paint = element.name == "linearGradient" ? ReadLinear(element, whole) : ReadRadial(element, whole);
    paint.placement = element.Take("gradientTransform", SvgValues::ReadTransform).value_or(Affine()) * paint.placement;
    element.TakeChoice("spreadMethod", {"pad"});
    element.ExpectAllTaken();
    // Zero when both ends of a linear gradient coincide or the transform flattens it.
    if (paint.placement.Determinant() == 0) element.Fail("has no length");
    paint.colors = ReadStops(element);
    return {std::move(paint), spansShape};
}

}  // namespace engine
