/*
 * Turns outlines into areas with a soft edge and cuts them along straight lines. Feathered lays
 * rungs across the edge at the corners; their inner ends bound the solid core, and neighbouring
 * rungs span the rim's quads. CutOff and Crop split both lists of polygons in place through
 * TakeBelow and Divide. Triangles comes last, tessellating the core as a whole and fanning out the
 * rim piece by piece.
 */
#include "engine/render/vector/region.h"

#include <tuple>

namespace engine {
namespace {

using Corner = Region::Corner;
using Polygon = List<Corner>;

/// In half feather widths. A sharper corner is blunted, or it would grow a faint spike.
constexpr float kLongestMiter = 2;

/// A line across the soft edge.
struct Rung {
    Vec2 inner;
    Vec2 outer;
};

// The normals point right of travel, which is outward on a counter-clockwise loop. `miter` is 1 /
// cos(half the turn): a right angle gives 1.41 and keeps one rung, while turns beyond 120 degrees
// exceed 2 and get two.
void AddRungs(Vec2 before, Vec2 corner, Vec2 after, float halfWidth, List<Rung>& rungs) {
    const Vec2 arriving = -Perpendicular(glm::normalize(corner - before));
    const Vec2 leaving = -Perpendicular(glm::normalize(after - corner));
    const Vec2 outward = Normalized(arriving + leaving);
    const float miter = 2 / Length(arriving + leaving);
    if (miter <= kLongestMiter) {
        return rungs.push_back({corner - outward * (miter * halfWidth), corner + outward * (miter * halfWidth)});
    }

    // The soft edges meet in one point inside the sharp angle, and end apart outside it.
    const float shorterLeg = std::min(Distance(before, corner), Distance(corner, after));
    // Held to the length of the shorter leg, so that the meeting point does not run far past a
    // neighbouring corner.
    const Vec2 toMeeting = outward * std::min(miter * halfWidth, shorterLeg);
    const bool isTip = Cross(arriving, leaving) > 0;
    for (const Vec2& side : {arriving * halfWidth, leaving * halfWidth}) {
        rungs.push_back(isTip ? Rung{corner - toMeeting, corner + side} : Rung{corner - side, corner + toMeeting});
    }
}

Corner Crossing(Corner from, Corner to, Ramp ramp) {
    // Neighbours walk their common edge in opposite directions, and must find the very same point.
    if (std::tie(to.place.x, to.place.y) < std::tie(from.place.x, from.place.y)) std::swap(from, to);
    // One end is below zero and the other is not, so the divisor cannot be 0. Values of -1 and 3
    // give t = 0.25.
    const float t = ramp.At(from.place) / (ramp.At(from.place) - ramp.At(to.place));
    Vec2 place = Mix(from.place, to.place, t);
    // Without rounding, edges that run back and forth along an upright or level cut cancel out.
    if (ramp.slope.y == 0) place.x = -ramp.atOrigin / ramp.slope.x;
    if (ramp.slope.x == 0) place.y = -ramp.atOrigin / ramp.slope.y;
    return {place, Mix(from.coverage, to.coverage, t)};
}

// A corner exactly on the cut counts as above. `polygon` is moved from when it lies on one side.
// The two lists must differ, as `lower` and `upper` are references into them.
void Divide(Polygon& polygon, Ramp ramp, List<Polygon>& below, List<Polygon>& above) {
    const auto isBelow = [&](const Corner& corner) { return ramp.At(corner.place) < 0; };
    const auto countBelow = std::ranges::count_if(polygon, isBelow);
    if (countBelow == 0) return above.push_back(std::move(polygon));
    if (countBelow == polygon.Count()) return below.push_back(std::move(polygon));

    Polygon& lower = below.emplace_back();
    Polygon& upper = above.emplace_back();
    Corner previous = polygon.back();
    for (const Corner& corner : polygon) {
        // Both halves get the same crossing, so they meet exactly.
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
        List<Rung> rungs;
        for (int i = 0, before = loop.Count() - 1; i < loop.Count(); before = i++) {
            AddRungs(loop[before], loop[i], loop[(i + 1) % loop.Count()], featherWidth / 2, rungs);
        }
        Polygon& core = region.inside.emplace_back();
        // Starting from the last rung closes the ring of quads.
        Rung last = rungs.back();
        for (const Rung& rung : rungs) {
            region.rim.push_back({{last.inner, 1}, {last.outer, 0}, {rung.outer, 0}, {rung.inner, 1}});
            core.push_back({rung.inner});
            last = rung;
        }
    }
    return region;
}

List<Contour> Region::Cropped(std::span<const Contour> contours, const Rect& rect) {
    Region region;
    for (const Contour& contour : contours) {
        Polygon& polygon = region.inside.emplace_back();
        for (const Vec2& point : contour) polygon.push_back({point});
    }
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
    // The ramps measure the distance inward from a side: with rect.x = 2, x = 1 gives -1 and is
    // cut. The parts that CutOff returns are dropped.
    CutOff({{1, 0}, -rect.x});
    CutOff({{-1, 0}, rect.Max().x});
    CutOff({{0, 1}, -rect.y});
    CutOff({{0, -1}, rect.Max().y});
}

List<Corner> Region::Triangles() const {
    List<Corner> corners;
    if (!inside.empty()) {
        // Where the area is narrower than the feather, the inner points can swap sides. The
        // positive rule leaves out what then winds backwards.
        Triangulation filled = Triangulate(InsideContours(), FillRule::Positive);
        Fatten(filled);
        for (const int index : filled.indices) corners.push_back({filled.points[index]});
    }
    for (const Polygon& piece : rim) {
        // A fan from the first corner covers the piece because it is convex, and cutting along
        // lines keeps it so.
        for (int i = 2; i < piece.Count(); ++i) {
            const bool isFlat = Cross(piece[i - 1].place - piece[0].place, piece[i].place - piece[0].place) == 0;
            if (!isFlat) corners.insert(corners.end(), {piece[0], piece[i - 1], piece[i]});
        }
    }
    return corners;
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
