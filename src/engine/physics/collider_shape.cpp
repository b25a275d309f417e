/*
 * Builds a collider's geometry as convex pieces for the solver, and answers bounds and containment
 * questions about it under a mapping. `Fill` takes a single small convex path as it is; anything
 * else is triangulated, and the triangles are merged back into larger convex loops. The queries
 * leave the stored geometry in its own space: they map its points out, or the asked point in.
 */
#include "engine/physics/collider_shape.h"

#include <map>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// Whether an anticlockwise convex loop holds the point, its sides included.
bool Holds(const Contour& loop, Vec2 point) {
    // Starts from the last corner, so that the closing side is tested too; the loop must not be
    // empty.
    Vec2 from = loop.back();
    for (const Vec2& to : loop) {
        if (Cross(to - from, point - from) < 0) return false;
        from = to;
    }
    return true;
}

bool IsConvex(const Contour& loop) {
    // Testing each corner against all sides also rejects loops that cross themselves, which a
    // positive area alone would let through.
    return SignedArea(loop) > 0 && std::ranges::all_of(loop, [&](Vec2 corner) { return Holds(loop, corner); });
}

using Corners = List<int>;

/// Two loops without the side that they share, which runs from `from` to `to` in the first.
Corners Joined(Corners first, Corners second, int from, int to) {
    // The first now runs from `to` round to `from`, the second from `from` to `to`, so only the
    // second's inner corners are added. With {0, 1, 2}, {2, 1, 3} and the side 1 to 2, they become
    // {2, 0, 1} and {1, 3, 2}, which join to {2, 0, 1, 3}.
    std::ranges::rotate(first, std::ranges::find(first, to));
    std::ranges::rotate(second, std::ranges::find(second, from));
    first.insert(first.end(), second.begin() + 1, second.end() - 1);
    return first;
}

/// Joins triangles for as long as the result stays convex and has few enough corners.
List<Contour> MergeTriangles(const Triangulation& mesh) {
    const auto contourOf = [&](const Corners& corners) {
        Contour contour;
        for (const int index : corners) contour.push_back(mesh.points[index]);
        return contour;
    };
    List<Corners> loops;
    // Keyed by direction: neighbours wound alike run along their common side in opposite
    // directions, so the reversed key finds the neighbour.
    std::map<std::pair<int, int>, int> loopWithSide;
    const auto claimSides = [&](int loop) {
        int from = loops[loop].back();
        for (const int to : loops[loop]) loopWithSide[{std::exchange(from, to), to}] = loop;
    };

    for (int i = 0; i < mesh.indices.Count(); i += 3) {
        loops.push_back({mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]});
        claimSides(loops.Count() - 1);
    }
    for (const auto& [side, loop] : loopWithSide) {
        const auto [from, to] = side;
        const auto twin = loopWithSide.find({to, from});
        // Each common side is tried once, from its lower index. The entries of a side that was
        // joined away go stale, but are not read again.
        if (from > to || twin == loopWithSide.end() || twin->second == loop) continue;
        Corners joined = Joined(loops[loop], loops[twin->second], from, to);
        if (joined.Count() > ColliderShape::kMaxCorners || !IsConvex(contourOf(joined))) continue;
        loops[twin->second].clear();
        loops[loop] = std::move(joined);
        // Hands the twin's remaining sides to the joined loop. Their keys exist already, so the
        // map being iterated only has values overwritten.
        claimSides(loop);
    }

    List<Contour> pieces;
    for (const Corners& loop : loops) {
        // Drops the loops that a join emptied, and triangles without area.
        if (Contour piece = contourOf(loop); SignedArea(piece) > 0) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace

void ColliderShape::SetConvex(std::span<const Vec2> corners) {
    rims.clear();
    pieces.resize(1);
    pieces.front().assign(corners.begin(), corners.end());
    if (SignedArea(corners) < 0) std::ranges::reverse(pieces.front());
}

void ColliderShape::Fill(std::span<const Contour> paths) {
    if (paths.size() == 1 && paths.front().Count() <= kMaxCorners) {
        SetConvex(paths.front());
        // If this fails, what `SetConvex` stored is replaced below.
        if (IsConvex(pieces.front())) return;
    }
    pieces = MergeTriangles(Triangulate(paths, FillRule::EvenOdd));
    rims = Silhouette(paths, FillRule::EvenOdd);
}

float ColliderShape::RadiusUnder(const Affine& mapping) const {
    // A circle stays a circle under uneven scale and takes the longer axis: radius 0.5 scaled by 2
    // and 3 gives 1.5.
    return radius * std::max(Length(mapping.xAxis), Length(mapping.yAxis));
}

Rect ColliderShape::BoundsUnder(const Affine& mapping) const {
    std::optional<Box> box;
    for (const Contour& loop : pieces.empty() ? rims : pieces) {
        for (const Vec2& point : loop) {
            const Vec3 place = ToVec3(mapping.MapPoint(point));
            box = box ? box->Including(place) : Box{place, place};
        }
    }
    return box ? box->Flat() : Rect::FromCenter(mapping.origin, Vec2(2 * RadiusUnder(mapping)));
}

bool ColliderShape::ContainsUnder(const Affine& mapping, Vec2 point) const {
    if (radius > 0) return Distance(mapping.origin, point) <= RadiusUnder(mapping);
    // A flattened mapping has no inverse.
    if (mapping.Determinant() == 0) return false;
    const Vec2 local = mapping.Inverse().MapPoint(point);
    return std::ranges::any_of(pieces, [&](const Contour& piece) { return Holds(piece, local); });
}

}  // namespace engine
