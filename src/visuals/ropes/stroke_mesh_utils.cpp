/*
 * Builds a flat ribbon mesh along a line of points, with optional end caps and a collider outline.
 * Build measures directions and lengths into the caller's buffers, lets a listener adjust the
 * points, then lays one row of vertices per point and joins neighbouring rows with triangles.
 * After that a closed line has its end rows merged, while an open one may get caps. The outline
 * comes last and uses the same directions. The measuring must come first, since the later steps
 * read the buffers it fills.
 */
#include "visuals/ropes/stroke_mesh_utils.h"

#include "engine/base/log.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/mesh.h"

namespace Ruvek::StrokeMeshUtils {
namespace {

using engine::Color32;
using engine::Vec2;
using engine::Vec3;

Vec2 RightOf(Vec2 direction) {
    return -engine::Perpendicular(direction);
}

// The two overloads let Ribbon treat flat and spatial points alike.
Vec3 InSpace(Vec2 point) {
    return engine::ToVec3(point);
}

Vec3 InSpace(Vec3 point) {
    return point;
}

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    // Coinciding ends, as on a looped line, give no direction to measure against, so the distance
    // to the point itself is used.
    if (engine::NearlyEqual(from, to)) return engine::Distance(point, from);
    return std::abs(engine::Cross(engine::Normalized(to - from), point - from));
}

// Lives for one call only: it views the caller's points, widths and colours, and refers to their
// options and buffers. Aggregate initialisation fills the fields in their declared order, so that
// order has to match the calls in Line.
template <class Point>
struct Ribbon {
    void Build(engine::Mesh& mesh) {
        if (points.empty()) return engine::Log::Warning("Line / Array is Null!");
        if (points.size() < 2) return engine::Log::Warning("Line / We need at least 2 positions!");

        const float length = Measure();
        // Points moved by the listener shift the rows, while the directions and lengths stay as
        // measured before.
        if (options.onPreRender) (*options.onPreRender)();

        engine::Geometry& shape = mesh.Edit();
        shape.Clear();
        LayRows(shape, length);
        JoinRows(shape);
        if (options.closeLine) {
            Close(shape);
        } else {
            // Must come before the caps, which copy their base corners from the finished end rows.
            PlaceRow(shape, Last(), At(Last()), RightOf(buffers._normals.back()) * HalfWidth(Last()));
            AddCaps(shape);
        }
        if (options.colliders) TraceOutline();
    }

    int Last() const { return static_cast<int>(points.size()) - 1; }
    // Tessellation 1 gives 2 columns, at fractions 0 and 1; tessellation 2 gives 4, at 0, 1/3, 2/3
    // and 1.
    int Across() const { return 2 * std::max(options.tessellation, 1); }
    float FractionAcross(int column) const { return static_cast<float>(column) / static_cast<float>(Across() - 1); }
    Vec3 At(int index) const { return InSpace(points[index]); }
    // A list of more than one entry needs an entry for each point.
    float HalfWidth(int index) const { return halfWidths[halfWidths.size() == 1 ? 0 : index]; }
    Color32 ColorAt(int index) const { return colors[colors.size() == 1 ? 0 : index]; }

    /// Returns the whole length.
    float Measure() {
        buffers._normals.resize(points.size());
        buffers._magnitudes.assign(points.size(), 0);
        float total = 0;
        for (int i = 1; i <= Last(); ++i) {
            const Point step = points[i] - points[i - 1];
            const float length = engine::Length(step);
            // A repeated point gets a zero direction instead of a division by zero. For spatial
            // points the length includes depth but the direction drops it, so the direction can be
            // shorter than 1.
            buffers._normals[i] = length > 0 ? Vec2(step) / length : Vec2();
            buffers._magnitudes[i] = length;
            total += length;
        }
        // No segment arrives at the first point, so it borrows the direction of the one that
        // leaves it. Its magnitude stays 0, which starts v at 0.
        buffers._normals[0] = buffers._normals[1];
        return total;
    }

    void PlaceRow(engine::Geometry& shape, int row, Vec3 center, Vec2 toRightEdge) const {
        for (int k = 0; k < Across(); ++k) {
            // Maps the fractions 0 to 1 onto -1 to 1, so column 0 lies on the left edge and the
            // last column on the right.
            shape.vertices[row * Across() + k] = center + InSpace(toRightEdge * (2 * FractionAcross(k) - 1));
        }
    }

    void LayRows(engine::Geometry& shape, float length) const {
        shape.vertices.resize(points.size() * Across());
        float travelled = 0;
        for (int i = 0; i <= Last(); ++i) {
            const Vec2 arriving = engine::Normalized(buffers._normals[i]);
            // Averages the directions before and after the point. At a right-angle bend, (1,0) and
            // (0,1) average to a length of about 0.71, which narrows the row unless it is
            // renormalised.
            Vec2 side = RightOf(arriving + buffers._normals[std::min(i + 1, Last())]) / 2.f;
            if (options.renormalizeAverage) side = engine::Normalized(side);
            PlaceRow(shape, i, At(i), side * HalfWidth(i));

            travelled += buffers._magnitudes[i];
            // Segments of length 3 and 1 give the three rows 0, 0.75 and 1. A line whose points
            // all coincide stays at 0.
            const float along = length > 0 ? travelled / length : 0;
            for (int k = 0; k < Across(); ++k) {
                const Vec2 uv = Vec2(FractionAcross(k), along) * options.lineUVScale + options.lineUVOffset;
                shape.colors.push_back(ColorAt(i));
                shape.uv.push_back(uv);
                if (options.uv2FromLength) shape.uv2.push_back({uv.x, along});
            }
        }
    }

    void JoinRows(engine::Geometry& shape) const {
        for (int row = 0; row < Last(); ++row) {
            for (int k = 0; k + 1 < Across(); ++k) {
                const int here = row * Across() + k;
                const int ahead = here + Across();
                // With 2 columns the first quad has corners 0 and 1 behind, 2 and 3 ahead, and
                // becomes (0,2,3) and (0,3,1). Both triangles share one winding.
                shape.AddTriangle(here, ahead, ahead + 1);
                shape.AddTriangle(here, ahead + 1, here + 1);
            }
        }
    }

    // Moves both end rows to the same place, midway between the end points, with averaged
    // direction, width and colour. Half-widths 1 and 3 meet at 2. The rows stay separate vertices,
    // so v can still end at its full value on one and restart on the other.
    void Close(engine::Geometry& shape) const {
        const Vec3 center = (At(0) + At(Last())) / 2.f;
        const Vec2 direction = engine::Normalized(buffers._normals.front() + buffers._normals.back());
        const Vec2 toRightEdge = RightOf(direction) * (HalfWidth(0) + HalfWidth(Last())) / 2.f;
        const Color32 color = ToColor32(Lerp(ToColor(ColorAt(0)), ToColor(ColorAt(Last())), 0.5f));
        for (const int row : {0, Last()}) {
            PlaceRow(shape, row, center, toRightEdge);
            std::fill_n(shape.colors.begin() + row * Across(), Across(), color);
        }
    }

    /// Returns the first of the four. A negative `reach` goes back along the line.
    int AddCapCorners(engine::Geometry& shape, int row, float reach, float size) const {
        const Vec2 direction = buffers._normals[row];
        const Vec3 tip = At(row) + InSpace(direction * reach);
        const Vec3 toRightEdge = InSpace(RightOf(direction) * size * HalfWidth(row));
        // The base repeats the row's outer corners as new vertices, because the cap needs its own
        // texture coordinates. The size applies only to the far edge, so the base always fits the
        // ribbon.
        const int first = shape.AddVertex(shape.vertices[row * Across()], ColorAt(row), {0, 0});
        shape.AddVertex(shape.vertices[(row + 1) * Across() - 1], ColorAt(row), {1, 0});
        shape.AddVertex(tip + toRightEdge, ColorAt(row), {1, 1});
        shape.AddVertex(tip - toRightEdge, ColorAt(row), {0, 1});
        return first;
    }

    void AddCaps(engine::Geometry& shape) const {
        // Vertices may be added in any order, but the parts are begun head first, then tail, which
        // fixes the sub-mesh order.
        const int tail = options.tail ? AddCapCorners(shape, Last(), options.tailLength, options.tailSize) : 0;
        if (options.head) {
            const int head = AddCapCorners(shape, 0, -options.headLength, options.headSize);
            shape.BeginPart();
            shape.AddTriangle(head, head + 1, head + 2);
            shape.AddTriangle(head, head + 2, head + 3);
        }
        if (options.tail) {
            shape.BeginPart();
            // The tail extends forwards and the head backwards, so the corner order is reversed
            // here to keep both facing the same way as the ribbon.
            shape.AddTriangle(tail, tail + 2, tail + 1);
            shape.AddTriangle(tail, tail + 3, tail + 2);
        }
    }

    /// Keeps the points after `from`, up to `to`, that the outline cannot do without (Ramer-Douglas-Peucker).
    void Simplify(int from, int to) {
        int farthest = from;
        float greatest = 0;
        for (int i = from + 1; i < to; ++i) {
            const float distance = DistanceToLine(Vec2(points[i]), Vec2(points[from]), Vec2(points[to]));
            if (distance > greatest) std::tie(farthest, greatest) = std::pair(i, distance);
        }
        // The zero test also ends the recursion when the precision is 0: without it, points on a
        // straight line would leave `farthest` at `from`, and the second call would repeat this
        // one endlessly.
        if (greatest == 0 || greatest < options.colliderPrecision) return buffers.keptPoints.push_back(to);
        Simplify(from, farthest);
        Simplify(farthest, to);
    }

    void TraceOutline() {
        // Simplify adds only end points of stretches, so the first point has to be put in
        // beforehand.
        buffers.keptPoints.assign(1, 0);
        Simplify(0, Last());
        const int kept = buffers.keptPoints.Count();
        buffers.colliderPoints.resize(2 * buffers.keptPoints.size());
        for (int j = 0; j < kept; ++j) {
            const int i = buffers.keptPoints[j];
            const Vec2 toRightEdge = RightOf(buffers._normals[i]) * HalfWidth(i) * options.colliderSize;
            buffers.colliderPoints[j] = Vec2(points[i]) + toRightEdge;
            // The right edge runs forwards and the left edge backwards, forming one loop: with 3
            // kept points the right side fills 0, 1, 2 and the left side 5, 4, 3.
            buffers.colliderPoints[2 * kept - 1 - j] = Vec2(points[i]) - toRightEdge;
        }
        options.colliders->SetPath(0, buffers.colliderPoints);
    }

    std::span<const Point> points;
    std::span<const float> halfWidths;
    std::span<const Color32> colors;
    const StrokeMeshOptions& options;
    StrokeMeshBuffers& buffers;
};

}  // namespace

void Line(std::span<const Vec2> points, std::span<const float> halfWidths, std::span<const Color32> colors,
          const StrokeMeshOptions& options, StrokeMeshBuffers& buffers, engine::Mesh& mesh) {
    Ribbon<Vec2>{points, halfWidths, colors, options, buffers}.Build(mesh);
}

void Line(std::span<const Vec3> points, std::span<const float> halfWidths, std::span<const Color32> colors,
          const StrokeMeshOptions& options, StrokeMeshBuffers& buffers, engine::Mesh& mesh) {
    Ribbon<Vec3>{points, halfWidths, colors, options, buffers}.Build(mesh);
}

float Length(std::span<const Vec2> points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) total += engine::Distance(points[i - 1], points[i]);
    return total;
}

}  // namespace Ruvek::StrokeMeshUtils
