/*
 * Turns the rectangle into nested loops of vertices, each joined to the one before, and softens
 * its edges by giving the loops different alpha. A plain shape is two loops around the edge with
 * the inner one filled; an outline is four loops and stays hollow.
 */
#include "engine/ui/visuals/rounded_rect.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr int kCorners = 4;
constexpr float kQuarterTurn = kFullTurn / kCorners;
// This many sides for the root of a corner's radius in pixels keep it within a tenth of a pixel of the true arc.
constexpr float kSidesPerRoot = 1.8f;
constexpr int kMostSides = 48;

/// Adds loops of vertices that follow the shape's edge at given depths, and joins them up.
class LoopBuilder {
public:
    // A radius of 16 with no softness at one pixel per unit gives 4 * 1.8 = 7.2, so 8 sides a
    // corner and 36 vertices a loop. Without radius and softness there are 0 sides and one vertex
    // a corner.
    LoopBuilder(const RoundedRect& shape, Geometry& mesh, float pixelsPerUnit)
        : shape(shape),
          mesh(mesh),
          deepest(std::min(shape.rect.width, shape.rect.height) / 2),
          radius(Clamp(shape.radius, 0, deepest)),
          sides(std::min(CeilToInt(std::sqrt((radius + shape.softness) * pixelsPerUnit) * kSidesPerRoot), kMostSides)),
          loopSize(kCorners * (sides + 1)) {}

    void AddLoop(float depth, float opacity) {
        // Past half the shorter side a loop would turn inside out, so deeper ones collapse onto
        // the middle.
        depth = std::min(depth, deepest);
        // With one vertex a corner there is no arc to follow; a radius here would shift each
        // corner by a single direction and skew the rectangle.
        const float loopRadius = sides > 0 ? std::max(radius - depth, 0.f) : 0;
        // These are the centres of the corner arcs. With a radius of 10, depth 2 leaves an arc of
        // 8 around a centre 10 inside the edge; depth 12 leaves a sharp corner 12 inside.
        const Rect centers = shape.rect.Grown(-depth - loopRadius);
        const Vec2 corners[kCorners] = {{1, 1}, {0, 1}, {0, 0}, {1, 0}};
        const int previous = std::exchange(last, mesh.vertices.Count());
        for (int corner = 0; corner < kCorners; ++corner) {
            for (int side = 0; side <= sides; ++side) {
                const float angle = (corner + static_cast<float>(side) / std::max(sides, 1)) * kQuarterTurn;
                AddVertex(centers.PointAt(corners[corner]) + Direction(angle) * loopRadius, opacity);
            }
        }
        if (previous >= 0) JoinTo(previous);
    }

    void FillLastLoop() {
        // A fan from one vertex covers the loop because its outline is convex.
        for (int i = 2; i < loopSize; ++i) mesh.AddTriangle(last, last + i - 1, last + i);
    }

private:
    void AddVertex(Vec2 point, float opacity) {
        const Color color = Lerp(shape.bottom, shape.top, (point.y - shape.rect.y) / shape.rect.height);
        mesh.AddVertex(ToVec3(point), ToColor32(color.WithAlpha(color.a * opacity)));
    }

    void JoinTo(int previous) {
        for (int i = 0; i < loopSize; ++i) {
            // The last vertex wraps round to the first, which closes the ring.
            const int next = (i + 1) % loopSize;
            mesh.AddTriangle(previous + i, previous + next, last + i);
            mesh.AddTriangle(previous + next, last + next, last + i);
        }
    }

    const RoundedRect& shape;
    Geometry& mesh;
    // Members are initialised in the order of their declaration, and the later ones here are
    // worked out from the earlier.
    const float deepest;
    const float radius;
    const int sides;
    const int loopSize;
    int last = -1;
};

}  // namespace

void RoundedRect::AddTo(Geometry& mesh, float pixelsPerUnit) const {
    if (rect.width <= 0 || rect.height <= 0) return;
    // Half the fade lies on each side of the edge. At 2 pixels per unit without softness it is
    // 0.25 units either way, one pixel in all.
    const float blur = std::max(softness, 1 / pixelsPerUnit) / 2;
    LoopBuilder builder(*this, mesh, pixelsPerUnit);
    builder.AddLoop(-blur, 0);
    builder.AddLoop(blur, 1);
    if (outline <= 0) return builder.FillLastLoop();
    // An outline of 4 with a blur of 0.5 has loops at -0.5, 0.5, 3.5 and 4.5. For a very thin one
    // the lower limit keeps this loop from passing outside the second.
    builder.AddLoop(std::max(outline - blur, blur), 1);
    builder.AddLoop(outline + blur, 0);
}

}  // namespace engine
