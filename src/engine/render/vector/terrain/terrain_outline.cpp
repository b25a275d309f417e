/*
 * Builds the smooth border of a piece of ground from its corners and answers questions about it.
 * Corners are rounded into a path, which the constructor flattens, thins out and turns
 * counter-clockwise. Ledges and Holds both walk that one loop through wrapping indices, and Ledges
 * relies on its direction to tell the top from the underside. A loop without points yields no
 * ledges and holds nothing.
 */
#include "engine/render/vector/terrain/terrain_outline.h"

#include "engine/content/data.h"
#include "engine/math/tessellation.h"
#include "engine/render/vector/path.h"

namespace engine {
namespace {

constexpr float kCurveTolerance = 0.001f;
constexpr float kFarthestPoint = 1e4f;
constexpr float kNarrowestLedge = 0.1f;
constexpr float kSteepestLedge = 85;

// Each corner becomes a curve with the corner as its control point. It begins and ends at most
// halfway along the two edges, so neighbouring curves cannot overlap: on an edge 4 long, a
// rounding of 3 reaches only 2.
Path RoundedPath(const List<TerrainPoint>& corners, float usualRounding) {
    Path path;
    for (int i = 0; i < corners.Count(); ++i) {
        const Vec2 corner = corners[i].position;
        const float reach = std::max(0.f, corners[i].rounding.value_or(usualRounding));
        const auto toward = [&](int step) {
            return corner + Limited((corners[WrapIndex(i + step, corners.Count())].position - corner) / 2.f, reach);
        };
        i == 0 ? path.MoveTo(toward(-1)) : path.LineTo(toward(-1));
        path.QuadraticTo(corner, toward(1));
    }
    path.Close();
    return path;
}

}  // namespace

void TerrainPoint::Read(const Data& data, Reader&) {
    const std::vector<Data>& numbers = data.AsList();
    if (numbers.size() != 2 && numbers.size() != 3) throw ContentError(data, "expected [x, y] or [x, y, rounding]");
    position = {numbers[0].AsFloat(), numbers[1].AsFloat()};
    // Written as a negated comparison so that NaN is refused too.
    if (!(Length(position) < kFarthestPoint)) throw ContentError(data, "the point is too far out");
    if (numbers.size() == 3) rounding = numbers[2].AsFloat();
}

float Ledge::HeightAt(float x) const {
    // The search leaves out both end points, so there is a point on either side of the result even
    // when x lies past an end. With points at x 0, 1 and 3, an x of 2 falls halfway between the
    // last two. It needs two points or more, in ascending x.
    const auto right =
        std::ranges::upper_bound(points.begin() + 1, points.end() - 1, x, {}, [](Vec2 p) { return p.x; });
    const Vec2 left = right[-1];
    return Mix(left.y, right->y, InverseLerp(left.x, right->x, x));
}

TerrainOutline::TerrainOutline(const List<TerrainPoint>& corners, float usualRounding) {
    if (corners.Count() < 3) return;
    loop = Simplified(RoundedPath(corners, usualRounding).Flatten(kCurveTolerance).front(), kCurveTolerance / 2);
    const float area = SignedArea(loop.points);
    if (area < 0) std::ranges::reverse(loop.points);
    if (area == 0) loop.points.clear();
}

List<Ledge> TerrainOutline::Ledges(float steepest) const {
    // The x of a unit direction is the cosine of its slope, so 50 degrees asks for about 0.64. The
    // cap of 85 keeps the bound above zero: every edge of a ledge then leads to the right, as
    // HeightAt needs, and the walk below must end, since a closed loop cannot do so forever.
    const float leastFlatness = std::cos(ToRadians(std::min(steepest, kSteepestLedge)));
    // Going clockwise, the top runs from left to right.
    const auto facesUp = [&](int from) { return Normalized(PointAt(from - 1) - PointAt(from)).x >= leastFlatness; };

    List<Ledge> ledges;
    for (int start = 0; start < loop.points.Count(); ++start) {
        // A ledge begins where the edge to the next lower index faces up and the one arriving from
        // the higher index does not, so each is found once, at its left end.
        if (!facesUp(start) || facesUp(start + 1)) continue;
        Ledge ledge{{PointAt(start)}};
        for (int i = start; facesUp(i); --i) ledge.points.push_back(PointAt(i - 1));
        if (ledge.Right() - ledge.Left() >= kNarrowestLedge) ledges.push_back(std::move(ledge));
    }
    return ledges;
}

bool TerrainOutline::Holds(Vec2 center, float radius) const {
    bool inside = false;
    for (int i = 0; i < loop.points.Count(); ++i) {
        const Vec2 from = PointAt(i);
        const Vec2 to = PointAt(i + 1);
        if (DistanceToSegment(center, from, to) < radius) return false;
        // Counts the edges straight above the centre; an odd number means inside. A corner exactly
        // at the centre's x belongs to one side only, so it is not counted twice, and vertical
        // edges drop out before the division.
        const bool passesAbove = (from.x > center.x) != (to.x > center.x) &&
                                 Mix(from.y, to.y, InverseLerp(from.x, to.x, center.x)) > center.y;
        inside ^= passesAbove;
    }
    return inside;
}

}  // namespace engine
