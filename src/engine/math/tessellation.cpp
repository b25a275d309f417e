#include "engine/math/tessellation.h"

#include <GL/glu.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace engine {
namespace {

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

}  // namespace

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
