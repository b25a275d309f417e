/*
 * Turns an SVG tree into an Artwork whose placements lead to world units. SvgReader takes the view
 * box, then collects the gradients from the whole tree, and at last walks the groups, handing
 * children a Style built on their parent's. A shape becomes a Path in its own coordinates and up
 * to two entries in the artwork, one for its fill and one for its stroke. An unsupported shape
 * ends the reading with an error.
 */
#include "engine/render/vector/svg/svg_reader.h"

#include <fmt/core.h>

#include <map>

#include "engine/render/vector/svg/svg_element.h"
#include "engine/render/vector/svg/svg_gradient.h"
#include "engine/render/vector/svg/svg_values.h"

namespace engine {
namespace {

using namespace SvgValues;

constexpr float kLargestPlacement = 1e4f;

// SVG's y points down, so it is flipped here: at 100 units to one, (100, 50) lands on (1, -0.5).
const Affine kSvgToWorld = Affine::Scaling(Vec2(1, -1) / kSvgUnitsPerWorldUnit);

/// What an element hands down to its children.
struct Style {
    std::optional<SvgGradient> fill = SvgGradient{Paint::Solid(kBlack), false};
    std::optional<SvgGradient> line;
    float fillOpacity = 1;
    float lineOpacity = 1;
    // Multiplied on the way down, while an element's own value replaces the other two opacities.
    float opacity = 1;
    FillRule fillRule = FillRule::NonZero;
    Stroke stroke;
    Affine placement = kSvgToWorld;
};

float ReadOpacity(std::string_view text) {
    return Clamp01(ReadShare(text));
}

float ReadSize(std::string_view text) {
    const float size = ReadLength(text);
    if (size < 0) throw SvgFault("cannot be negative");
    return size;
}

Rect ReadViewBox(std::string_view text) {
    const List<Vec2> pairs = ReadPoints(text);
    if (pairs.Count() != 2 || pairs[1].x <= 0 || pairs[1].y <= 0) throw SvgFault("expected x, y, width and height");
    return {pairs[0].x, pairs[0].y, pairs[1].x, pairs[1].y};
}

template <class T, class Source>
void Inherit(T& value, const std::optional<Source>& own) {
    // For paints `T` is itself an optional: a missing attribute leaves the inherited paint, while
    // `none` arrives as a present but empty value and clears it. For choices the cast turns a
    // word's index into an enumerator.
    if (own) value = static_cast<T>(*own);
}

Vec2 TakePoint(SvgElement& element, std::string_view x, std::string_view y) {
    return {element.Take(x, ReadLength).value_or(0), element.Take(y, ReadLength).value_or(0)};
}

float TakeSize(SvgElement& element, std::string_view attribute) {
    const std::optional<float> size = element.Take(attribute, ReadSize);
    if (!size) element.Fail(fmt::format("needs {}", attribute));
    return *size;
}

/// Either one stands in for the other.
Vec2 TakeRadii(SvgElement& element) {
    const std::optional<float> x = element.Take("rx", ReadSize);
    const std::optional<float> y = element.Take("ry", ReadSize);
    return {x.value_or(y.value_or(0)), y.value_or(x.value_or(0))};
}

Path RoundedRect(const Rect& rect, Vec2 radii) {
    Path path;
    if (rect.width == 0 || rect.height == 0) return path;
    // A radius of 0 in either direction means square corners. Larger ones stop at half the side,
    // where the straight parts shrink to nothing.
    radii = radii.x > 0 && radii.y > 0 ? glm::min(radii, rect.Size() / 2.f) : Vec2();
    Vec2 heading(1, 0);
    path.MoveTo(rect.Min() + heading * radii);
    // Each turn draws a side up to the corner's arc, then the arc itself. For 10 by 6 at the
    // origin with radii of 2, that is from (2, 0) to (8, 0), then round to (10, 2). The fourth arc
    // ends at the start.
    for (const Vec2& corner : {Vec2(1, 0), Vec2(1, 1), Vec2(0, 1), Vec2(0, 0)}) {
        path.LineTo(rect.PointAt(corner) - heading * radii);
        heading = Perpendicular(heading);
        path.ArcTo({radii}, rect.PointAt(corner) + heading * radii);
    }
    path.Close();
    return path;
}

Path Ellipse(Vec2 center, Vec2 radii) {
    return RoundedRect(Rect::FromCenter(center, radii * 2.f), radii);
}

Path Lines(List<Vec2> points, bool closed) {
    Path path;
    path.Add({std::move(points), closed});
    return path;
}

Path TakeGeometry(SvgElement& element) {
    const std::string& name = element.name;
    if (name == "path") return element.Take("d", ReadPath).value_or(Path());
    if (name == "circle") return Ellipse(TakePoint(element, "cx", "cy"), Vec2(TakeSize(element, "r")));
    if (name == "ellipse") return Ellipse(TakePoint(element, "cx", "cy"), TakeRadii(element));
    if (name == "line") return Lines({TakePoint(element, "x1", "y1"), TakePoint(element, "x2", "y2")}, false);
    if (name == "polyline" || name == "polygon") {
        return Lines(element.Take("points", ReadPoints).value_or(List<Vec2>()), name == "polygon");
    }
    if (name != "rect") element.Fail("is not supported");
    const Vec2 corner = TakePoint(element, "x", "y");
    return RoundedRect({corner.x, corner.y, TakeSize(element, "width"), TakeSize(element, "height")},
                       TakeRadii(element));
}

class SvgReader {
public:
    Artwork Read(SvgElement& root) {
        if (root.name != "svg") root.Fail("is not an SVG picture");
        // The order matters: gradients measure percentages against the view box, and styles look
        // gradients up by id.
        viewBox = TakeViewBox(root);
        artwork.frame = kSvgToWorld.MapRect(viewBox);
        TakeGradients(root);
        ReadGroup(root, TakeStyle(root, {}));
        return std::move(artwork);
    }

private:
    static Rect TakeViewBox(SvgElement& root) {
        if (const std::optional<Rect> box = root.Take("viewBox", ReadViewBox)) {
            // These only say how large a viewer should show it.
            root.TakeText("width");
            root.TakeText("height");
            return *box;
        }
        const Vec2 size = TakePoint(root, "width", "height");
        if (size.x <= 0 || size.y <= 0) root.Fail("needs a viewBox");
        return {0, 0, size.x, size.y};
    }

    /// A shape may name a gradient that comes after it.
    void TakeGradients(SvgElement& parent) {
        for (SvgElement& child : parent.children) {
            if (!SvgGradient::IsOne(child)) {
                TakeGradients(child);
                continue;
            }
            const std::string id = child.TakeText("id").value_or("");
            if (id.empty() || gradients.contains(id)) child.Fail("needs an id of its own");
            gradients[id] = SvgGradient::Read(child, viewBox.Size());
        }
        // ReadGroup would take a gradient for a shape and fail on it.
        std::erase_if(parent.children, SvgGradient::IsOne);
    }

    std::optional<SvgGradient> ReadPaint(std::string_view text) const {
        constexpr std::string_view kLink = "url(#";
        if (text == "none") return {};
        if (!text.starts_with(kLink) || !text.ends_with(')')) return SvgGradient{Paint::Solid(ReadColor(text)), false};
        // Cuts off the link's start and the closing bracket: `url(#a)` has 7 characters, so 7 - 5
        // - 1 = 1 remains.
        const std::string id(text.substr(kLink.size(), text.size() - kLink.size() - 1));
        const auto found = gradients.find(id);
        if (found == gradients.end()) throw SvgFault(fmt::format("there is no gradient '{}'", id));
        return found->second;
    }

    // `style` arrives as a copy of the parent's, so siblings do not affect each other.
    Style TakeStyle(SvgElement& element, Style style) const {
        const auto readPaint = [this](std::string_view text) { return ReadPaint(text); };
        Inherit(style.fill, element.Take("fill", readPaint));
        Inherit(style.fillOpacity, element.Take("fill-opacity", ReadOpacity));
        Inherit(style.fillRule, element.TakeChoice("fill-rule", {"nonzero", "evenodd"}));
        Inherit(style.line, element.Take("stroke", readPaint));
        Inherit(style.lineOpacity, element.Take("stroke-opacity", ReadOpacity));
        Inherit(style.stroke.width, element.Take("stroke-width", ReadSize));
        // The words stand in the order of the enumerators, since Inherit casts their index.
        Inherit(style.stroke.cap, element.TakeChoice("stroke-linecap", {"butt", "round", "square"}));
        Inherit(style.stroke.join, element.TakeChoice("stroke-linejoin", {"miter", "round", "bevel"}));
        Inherit(style.stroke.miterLimit, element.Take("stroke-miterlimit", ReadSize));
        style.opacity *= element.Take("opacity", ReadOpacity).value_or(1);

        // The element's own transform acts first, then those of its ancestors, and the change to
        // world units last.
        style.placement = style.placement * element.Take("transform", ReadTransform).value_or(Affine());
        const auto& [xAxis, yAxis, origin] = style.placement;
        // Written as a negated `<` so that NaN fails as well.
        if (!(Length(xAxis) + Length(yAxis) + Length(origin) < kLargestPlacement)) element.Fail("transform: too large");
        return style;
    }

    void ReadGroup(SvgElement& group, const Style& style) {
        // TakeStyle has to run on the group before this, or its style would count as left over.
        group.ExpectAllTaken();
        for (SvgElement& child : group.children) {
            if (child.name == "g") {
                ReadGroup(child, TakeStyle(child, style));
                continue;
            }
            // By now `defs` has lost its gradients, so a child still in it is reported below, as
            // is one inside a shape.
            if (child.name != "defs") ReadShape(child, style);
            if (!child.children.empty())
                child.children.front().Fail(fmt::format("is not supported in <{}>", child.name));
        }
    }

    void ReadShape(SvgElement& element, const Style& inherited) {
        const Path path = TakeGeometry(element);
        const Style style = TakeStyle(element, inherited);
        element.ExpectAllTaken();

        // A line has no inside to fill. The fill goes into the list ahead of the stroke, in SVG's
        // painting order.
        if (style.fill && element.name != "line") {
            const Paint paint = PaintFor(element, path, *style.fill, style.fillOpacity * style.opacity);
            artwork.shapes.push_back({path, paint, style.fillRule, {}, style.placement});
        }
        if (style.line && style.stroke.width > 0) {
            const Paint paint = PaintFor(element, path, *style.line, style.lineOpacity * style.opacity);
            artwork.shapes.push_back({path, paint, FillRule::NonZero, style.stroke, style.placement});
        }
    }

    static Paint PaintFor(const SvgElement& element, const Path& path, const SvgGradient& source, float opacity) {
        Paint paint = source.paint;
        paint.opacity = opacity;
        if (!source.spansShape) return paint;
        const Rect bounds = path.Bounds();
        if (bounds.width * bounds.height == 0) element.Fail("has no area, so its gradient needs userSpaceOnUse");
        // Stretches the unit square over the bounds, in the path's own coordinates: for a box at
        // (10, 20) of 30 by 40, (1, 1) becomes (40, 60).
        paint.placement = Affine::Compose(bounds.Min(), 0, bounds.Size()) * paint.placement;
        return paint;
    }

    Rect viewBox;
    std::map<std::string, SvgGradient> gradients;
    Artwork artwork;
};

}  // namespace

Artwork ReadSvg(std::string_view xml, std::string_view file) {
    // Reading takes attributes and gradients out of the tree, so it is held in a variable that can
    // change.
    SvgElement root = SvgElement::Parse(xml, file);
    return SvgReader().Read(root);
}

}  // namespace engine
