#include "engine/math/tessellation.h"

#include <GL/glu.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numeric>

namespace engine {
namespace {

/// Far more than a triangulation needs, however thin its triangles begin.
constexpr int kMostTurnsPerTriangle = 64;

// The tessellator holds some intermediate values as floats, and its products must not overflow them.
constexpr float kLargestCoordinate = 1e9f;

/// What the tessellator reported: runs of indices, each a list of triangles or one border loop.
struct Sweep {
    List<Vec2> points;
    List<int> indices;
    List<int> runEnds;
    bool failed = false;
};

// A vertex travels through the tessellator as a pointer, and a null one means "no vertex".
void* ToHandle(int index) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(index) + 1);
}

int ToIndex(void* handle) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(handle) - 1);
}

void OnVertex(void* handle, Sweep* sweep) {
    sweep->indices.push_back(ToIndex(handle));
}

void OnRunEnd(Sweep* sweep) {
    sweep->runEnds.push_back(sweep->indices.Count());
}

void OnCrossing(GLdouble place[3], void* [4], GLfloat[4], void** handle, Sweep* sweep) {
    *handle = ToHandle(sweep->points.Count());
    sweep->points.emplace_back(place[0], place[1]);
}

void OnError(GLenum, Sweep* sweep) {
    sweep->failed = true;
}

// Asking for edge flags is what makes the tessellator give plain triangles instead of fans and strips.
void OnEdgeFlag(GLboolean) {}

template <class Function>
void Listen(GLUtesselator* tessellator, GLenum event, Function* function) {
    gluTessCallback(tessellator, event, reinterpret_cast<_GLUfuncptr>(function));
}

GLenum WindingOf(FillRule rule) {
    if (rule == FillRule::EvenOdd) return GLU_TESS_WINDING_ODD;
    if (rule == FillRule::TwiceOrMore) return GLU_TESS_WINDING_ABS_GEQ_TWO;
    return rule == FillRule::Positive ? GLU_TESS_WINDING_POSITIVE : GLU_TESS_WINDING_NONZERO;
}

void Feed(GLUtesselator* tessellator, const Contour& contour, Sweep& sweep) {
    if (contour.Count() < 3) return;
    gluTessBeginContour(tessellator);
    for (const Vec2& point : contour) {
        if (!(std::abs(point.x) < kLargestCoordinate && std::abs(point.y) < kLargestCoordinate)) continue;
        GLdouble place[3] = {point.x, point.y, 0};
        gluTessVertex(tessellator, place, ToHandle(sweep.points.Count()));
        sweep.points.push_back(point);
    }
    gluTessEndContour(tessellator);
}

Sweep RunSweep(std::span<const Contour> contours, FillRule rule, bool borderOnly) {
    const std::unique_ptr<GLUtesselator, decltype(&gluDeleteTess)> owner(gluNewTess(), gluDeleteTess);
    GLUtesselator* tessellator = owner.get();
    Listen(tessellator, GLU_TESS_VERTEX_DATA, OnVertex);
    Listen(tessellator, GLU_TESS_END_DATA, OnRunEnd);
    Listen(tessellator, GLU_TESS_COMBINE_DATA, OnCrossing);
    Listen(tessellator, GLU_TESS_ERROR_DATA, OnError);
    Listen(tessellator, GLU_TESS_EDGE_FLAG, OnEdgeFlag);
    gluTessProperty(tessellator, GLU_TESS_WINDING_RULE, WindingOf(rule));
    gluTessProperty(tessellator, GLU_TESS_BOUNDARY_ONLY, borderOnly);
    gluTessNormal(tessellator, 0, 0, 1);

    Sweep sweep;
    gluTessBeginPolygon(tessellator, &sweep);
    for (const Contour& contour : contours) Feed(tessellator, contour, sweep);
    gluTessEndPolygon(tessellator);
    if (sweep.failed) return {};
    return sweep;
}

using Point = glm::dvec2;

double Cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether `d` lies clearly inside the circle through the counter-clockwise `a`, `b` and `c`.
bool InCircle(Point a, Point b, Point c, Point d) {
    a -= d;
    b -= d;
    c -= d;
    const double la = glm::dot(a, a), lb = glm::dot(b, b), lc = glm::dot(c, c);
    const double det = la * Cross(b, c) + lb * Cross(c, a) + lc * Cross(a, b);
    const double scale = std::max({la, lb, lc});
    // Points on one circle, as the corners of a rectangle are, would otherwise turn back and forth.
    return det > 1e-9 * scale * scale;
}

int NextCorner(int corner) {
    return corner % 3 == 2 ? corner - 2 : corner + 1;
}

/// For each side of each triangle, from its corner to the next, the same side of the triangle across it; -1 where there
/// is none, or more than one.
List<int> SidesAcross(const List<int>& indices) {
    struct Side {
        std::uint64_t key;
        int corner;
    };
    List<Side> sides;
    for (int i = 0; i < indices.Count(); ++i) {
        const auto [low, high] = std::minmax(indices[i], indices[NextCorner(i)]);
        sides.push_back({(static_cast<std::uint64_t>(low) << 32) | static_cast<std::uint32_t>(high), i});
    }
    std::ranges::sort(sides, {}, &Side::key);
    List<int> across(indices.Count(), -1);
    for (int i = 0; i + 1 < sides.Count(); ++i) {
        const bool pair = sides[i].key == sides[i + 1].key;
        const bool alone = (i == 0 || sides[i - 1].key != sides[i].key) &&
                           (i + 2 == sides.Count() || sides[i + 2].key != sides[i].key);
        // The two must run opposite ways, or one of the triangles is turned over.
        if (pair && alone && indices[sides[i].corner] != indices[sides[i + 1].corner]) {
            across[sides[i].corner] = sides[i + 1].corner;
            across[sides[i + 1].corner] = sides[i].corner;
        }
    }
    return across;
}

/// Whether the triangles (a, b, c) and (b, a, d) would be fatter as (c, a, d) and (d, b, c).
bool BetterTurned(Point a, Point b, Point c, Point d) {
    // Both new triangles must keep their turn, which also keeps them within the old pair.
    if (!(Cross(d - a, c - a) > 0 && Cross(b - d, c - d) > 0)) return false;
    const bool flat = !(Cross(b - a, c - a) > 0 && Cross(a - b, d - b) > 0);
    return flat || InCircle(a, b, c, d);
}

}  // namespace

void Fatten(Triangulation& triangulation) {
    List<int>& indices = triangulation.indices;
    List<int> across = SidesAcross(indices);
    const auto at = [&](int corner) { return Point(triangulation.points[indices[corner]]); };
    List<int> waiting(indices.Count());
    std::iota(waiting.begin(), waiting.end(), 0);
    // Turning by the in-circle test ends in theory; the limit guards against rounding that would keep it going.
    const int mostTurns = kMostTurnsPerTriangle * indices.Count() / 3;
    for (int turns = 0; !waiting.empty() && turns < mostTurns;) {
        const int ab = waiting.back();
        waiting.pop_back();
        const int ba = across[ab];
        if (ba < 0) continue;
        const int bc = NextCorner(ab), ca = NextCorner(bc), ad = NextCorner(ba), db = NextCorner(ad);
        if (!BetterTurned(at(ab), at(bc), at(ca), at(db))) continue;

        const std::array<int, 4> corners{indices[ab], indices[bc], indices[ca], indices[db]};  // a, b, c, d
        const std::array<int, 4> outside{across[ca], across[ad], across[db], across[bc]};
        // In the same places, the first triangle becomes (c, a, d) and the second (d, b, c).
        indices[ab] = corners[2], indices[bc] = corners[0], indices[ca] = corners[3];
        indices[ba] = corners[3], indices[ad] = corners[1], indices[db] = corners[2];
        const std::array<int, 4> sides{ab, bc, ba, ad};
        for (int i = 0; i < 4; ++i) {
            across[sides[i]] = outside[i];
            if (outside[i] >= 0) across[outside[i]] = sides[i];
            waiting.push_back(sides[i]);
        }
        across[ca] = db;
        across[db] = ca;
        ++turns;
    }
}

Triangulation Triangulate(std::span<const Contour> contours, FillRule rule) {
    Sweep sweep = RunSweep(contours, rule, false);
    return {std::move(sweep.points), std::move(sweep.indices)};
}

List<Contour> Silhouette(std::span<const Contour> contours, FillRule rule) {
    const Sweep sweep = RunSweep(contours, rule, true);
    List<Contour> loops;
    int next = 0;
    for (const int end : sweep.runEnds) {
        Contour& loop = loops.emplace_back();
        for (; next < end; ++next) loop.push_back(sweep.points[sweep.indices[next]]);
    }
    return loops;
}

float SignedArea(std::span<const Vec2> contour) {
    float twice = 0;
    for (std::size_t i = 2; i < contour.size(); ++i) {
        twice += Cross(contour[i - 1] - contour[0], contour[i] - contour[0]);
    }
    return twice / 2;
}

}  // namespace engine
