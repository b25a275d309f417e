#include "engine/render/vector/region.h"

#include <tuple>

namespace engine {
namespace {

using Corner = Region::Corner;
using Polygon = List<Corner>;

/// In half feather widths; a sharper corner would grow a faint spike.
constexpr float kLongestMiter = 2;

/// The way out of the area at a corner, long enough to move both of its edges by 1.
Vec2 OutwardAt(const Contour& loop, int index) {
    const Vec2 corner = loop[index];
    const Vec2 arriving = glm::normalize(corner - loop[WrapIndex(index - 1, loop.Count())]);
    const Vec2 leaving = glm::normalize(loop[WrapIndex(index + 1, loop.Count())] - corner);
    const Vec2 mean = -Perpendicular(arriving + leaving) / 2.f;
    return Normalized(mean) * std::min(1 / Length(mean), kLongestMiter);
}

Corner Crossing(Corner from, Corner to, Ramp ramp) {
    // Neighbours walk their common edge in opposite directions, and must find the very same point.
    if (std::tie(to.place.x, to.place.y) < std::tie(from.place.x, from.place.y)) std::swap(from, to);
    const float t = ramp.At(from.place) / (ramp.At(from.place) - ramp.At(to.place));
    Vec2 place = Mix(from.place, to.place, t);
    // Without rounding, edges that run back and forth along an upright or level cut cancel out.
    if (ramp.slope.y == 0) place.x = -ramp.atOrigin / ramp.slope.x;
    if (ramp.slope.x == 0) place.y = -ramp.atOrigin / ramp.slope.y;
    return {place, Mix(from.coverage, to.coverage, t)};
}

void Divide(Polygon& polygon, Ramp ramp, List<Polygon>& below, List<Polygon>& above) {
    const auto isBelow = [&](const Corner& corner) { return ramp.At(corner.place) < 0; };
    const auto countBelow = std::ranges::count_if(polygon, isBelow);
    if (countBelow == 0) return above.push_back(std::move(polygon));
    if (countBelow == polygon.Count()) return below.push_back(std::move(polygon));

    Polygon& lower = below.emplace_back();
    Polygon& upper = above.emplace_back();
    Corner previous = polygon.back();
    for (const Corner& corner : polygon) {
        if (isBelow(previous) != isBelow(corner)) upper.push_back(lower.emplace_back(Crossing(previous, corner, ramp)));
        (isBelow(corner) ? lower : upper).push_back(corner);
        previous = corner;
    }
}

List<Polygon> TakeBelow(List<Polygon>& polygons, Ramp ramp) {
    List<Polygon> below;
    List<Polygon> above;
    for (Polygon& polygon : polygons) Divide(polygon, ramp, below, above);
    polygons = std::move(above);
    return below;
}

}  // namespace

Region Region::Feathered(std::span<const Contour> silhouette, float featherWidth) {
    Region region;
    for (const Contour& loop : silhouette) {
        if (loop.Count() < 3) continue;
        Contour inner;
        Contour outer;
        for (int i = 0; i < loop.Count(); ++i) {
            const Vec2 offset = OutwardAt(loop, i) * (featherWidth / 2);
            inner.push_back(loop[i] - offset);
            outer.push_back(loop[i] + offset);
        }
        for (int i = 0, before = loop.Count() - 1; i < loop.Count(); before = i++) {
            region.rim.push_back({{inner[before], 1}, {outer[before], 0}, {outer[i], 0}, {inner[i], 1}});
        }
        region.AddInside(inner);
    }
    return region;
}

List<Contour> Region::Cropped(std::span<const Contour> contours, const Rect& rect) {
    Region region;
    for (const Contour& contour : contours) region.AddInside(contour);
    region.Crop(rect);
    return region.InsideContours();
}

Region Region::CutOff(Ramp ramp) {
    Region part;
    part.inside = TakeBelow(inside, ramp);
    part.rim = TakeBelow(rim, ramp);
    return part;
}

void Region::Crop(const Rect& rect) {
    CutOff({{1, 0}, -rect.x});
    CutOff({{-1, 0}, rect.Max().x});
    CutOff({{0, 1}, -rect.y});
    CutOff({{0, -1}, rect.Max().y});
}

List<Corner> Region::Triangles() const {
    List<Corner> corners;
    if (!inside.empty()) {
        const Triangulation filled = Triangulate(InsideContours(), FillRule::Positive);
        for (const int index : filled.indices) corners.push_back({filled.points[index]});
    }
    for (const Polygon& piece : rim) {
        for (int i = 2; i < piece.Count(); ++i) corners.insert(corners.end(), {piece[0], piece[i - 1], piece[i]});
    }
    return corners;
}

void Region::AddInside(const Contour& contour) {
    Polygon& polygon = inside.emplace_back();
    for (const Vec2& point : contour) polygon.push_back({point});
}

List<Contour> Region::InsideContours() const {
    List<Contour> contours;
    for (const Polygon& polygon : inside) {
        Contour& contour = contours.emplace_back();
        for (const Corner& corner : polygon) contour.push_back(corner.place);
    }
    return contours;
}

}  // namespace engine
