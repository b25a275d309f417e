/*
 * Turns painted shapes into triangles that carry soft edges and gradients in their vertex colours.
 * Each path is flattened, stroked if asked, mapped into the artwork's space, cropped, reduced to
 * its silhouette, simplified and feathered. RegionPainter then cuts the region along its gradient,
 * into bands between stops and, for a radial one, into wedges first. All shapes append to one
 * geometry in back to front order, and texture coordinates follow at the end.
 */
#include "engine/render/vector/artwork_mesher.h"

#include <bit>
#include <map>
#include <tuple>

#include "engine/render/vector/region.h"

namespace engine {
namespace {

// In pixels.
constexpr float kFeatherWidth = 1.2f;
constexpr float kCurveTolerance = 0.2f;
constexpr float kSmallestDetail = 0.25f;
constexpr float kWindowMargin = 4;

/// A radial gradient is drawn as this many wedges with a linear one in each.
int WedgesFor(float radiusInPixels) {
    // The counts are powers of two because FillWedges reaches the wedge's width by halving the
    // full turn.
    if (radiusInPixels < 30) return 16;
    return radiusInPixels < 240 ? 32 : 64;
}

float LargestScale(const Affine& mapping) {
    return std::max(Length(mapping.xAxis), Length(mapping.yAxis));
}

/// The ramp that has the value `Dot(slope, p - zero)` at the place that `toGradient` maps to p.
Ramp RampThrough(const Affine& toGradient, Vec2 zero, Vec2 slope) {
    return {{Dot(slope, toGradient.xAxis), Dot(slope, toGradient.yAxis)}, Dot(slope, toGradient.origin - zero)};
}

/// Paints a region. It is cut wherever the gradient bends, so that vertex colours alone give the right picture.
class RegionPainter {
public:
    RegionPainter(const Paint& paint, const Affine& placement, Geometry& geometry)
        : paint(paint), fromGradient(placement * paint.placement), geometry(geometry) {}

    void Fill(Region region, float pixel) {
        toGradient = fromGradient.Inverse();
        if (paint.kind == Paint::Kind::Linear) return FillBands(std::move(region), RampThrough(toGradient, {}, {1, 0}));
        const float wedge = kFullTurn / WedgesFor(LargestScale(fromGradient) / pixel);
        FillWedges(std::move(region), 0, kFullTurn, wedge);
    }

private:
    /// From the focus to the unit circle.
    Vec2 Spoke(float degrees) const {
        // Solves for the distance at which a ray from the focus meets the circle, which needs a
        // focus inside it. From (0.5, 0) towards +x that is 1 - 0.5 = 0.5.
        const Vec2 direction = Direction(degrees);
        const float along = Dot(paint.focus, direction);
        return direction * (std::sqrt(along * along + 1 - LengthSquared(paint.focus)) - along);
    }

    void FillWedges(Region region, float from, float to, float wedge) {
        if (region.Empty()) return;
        if (to - from <= wedge) {
            // Being perpendicular to the chord between both spokes, and scaled by one of them, the
            // ramp is 0 at the focus and 1 all along the chord.
            const Vec2 across = Perpendicular(Spoke(to) - Spoke(from));
            return FillBands(std::move(region), RampThrough(toGradient, paint.focus, across / Dot(across, Spoke(to))));
        }
        const float middle = (from + to) / 2;
        // The cut is a whole line through the focus. The first one, at 180 degrees, parts the turn
        // into halves, so later ones meet only what lies in their own half.
        Region earlier = region.CutOff(RampThrough(toGradient, paint.focus, Perpendicular(Direction(middle))));
        FillWedges(std::move(earlier), from, middle, wedge);
        FillWedges(std::move(region), middle, to, wedge);
    }

    void FillBands(Region region, Ramp progress) {
        const List<Gradient::Stop>& stops = paint.colors.Stops();
        if (stops.empty()) return;
        Gradient::Stop previous = stops.front();
        if (stops.Count() > 1) {
            for (const Gradient::Stop& stop : stops) {
                // Each pass takes what lies before this stop and leaves the rest in the region,
                // which relies on rising stops. With stops at 0.2 and 0.8, the first pass paints
                // the part below 0.2 in the first colour, and the call after the loop paints the
                // part beyond 0.8 in the last.
                FillBand(region.CutOff({progress.slope, progress.atOrigin - stop.position}), progress, previous, stop);
                previous = stop;
            }
        }
        FillBand(region, progress, previous, previous);
    }

    void FillBand(const Region& band, Ramp progress, Gradient::Stop from, Gradient::Stop to) {
        if (from.color.a <= 0 && to.color.a <= 0) return;
        for (const Region::Corner& corner : band.Triangles()) {
            Color color = Mix(from.color, to.color, InverseLerp(from.position, to.position, progress.At(corner.place)));
            color.a *= corner.coverage * paint.opacity;
            AddCorner(corner.place, ToColor32(color));
        }
    }

    void AddCorner(Vec2 place, Color32 color) {
        // Corners share a vertex only if place and colour match bit for bit. The count passed
        // below is the index that a new vertex is about to get.
        const VertexKey key{std::bit_cast<std::uint32_t>(place.x), std::bit_cast<std::uint32_t>(place.y),
                            std::bit_cast<std::uint32_t>(color)};
        const auto [vertex, isNew] = vertices.try_emplace(key, geometry.vertices.Count());
        if (isNew) geometry.AddVertex(ToVec3(place), color);
        geometry.triangles.push_back(vertex->second);
    }

    using VertexKey = std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>;

    const Paint& paint;
    Affine fromGradient;
    Affine toGradient;
    Geometry& geometry;
    std::map<VertexKey, int> vertices;
};

/// The shape's contours in the artwork's space, its stroke made `widening` times as wide.
List<Contour> ContoursOf(const PaintedShape& shape, float pixel, float widening) {
    // Converts the tolerance from pixels to the path's own units: at a scale of 4 and a pixel of 1
    // it is 0.2 / 4 = 0.05.
    const float tolerance = kCurveTolerance * pixel / LargestScale(shape.placement);
    List<Contour> contours;
    for (Polyline& line : shape.path.Flatten(tolerance)) {
        if (!shape.stroke) {
            contours.push_back(std::move(line.points));
            continue;
        }
        Stroke stroke = *shape.stroke;
        stroke.width *= widening;
        for (Contour& contour : OutlineStroke(line, stroke, tolerance)) contours.push_back(std::move(contour));
    }
    // Mapping comes after stroking, so an uneven placement stretches the stroke along with the
    // path.
    for (Contour& contour : contours) {
        for (Vec2& point : contour) point = shape.placement.MapPoint(point);
    }
    return contours;
}

/// A stroke thinner than the soft edge is drawn that wide, and fainter to make up for it.
float WideningOf(const PaintedShape& shape, float pixel) {
    if (!shape.stroke) return 1;
    // A stroke 0.3 pixels wide becomes 4 times as wide, and AddShape divides its opacity by 4.
    return std::max(1.f, kFeatherWidth * pixel / (shape.stroke->width * LargestScale(shape.placement)));
}

void AddShape(const PaintedShape& shape, float pixel, const Rect& frame, const Rect& window, Geometry& geometry) {
    const float widening = WideningOf(shape, pixel);
    // What overshoots the frame stays solid right up to it, so that pictures can be laid side by side.
    const Rect reach = frame.Grown(kFeatherWidth * pixel / 2).Intersection(window.Grown(kWindowMargin * pixel));
    List<Contour> loops = Silhouette(Region::Cropped(ContoursOf(shape, pixel, widening), reach), shape.fillRule);
    for (Contour& loop : loops) loop = Simplified({std::move(loop), true}, kSmallestDetail * pixel).points;

    Region region = Region::Feathered(loops, kFeatherWidth * pixel);
    // The exact crop waits until after feathering. The earlier one reached 4 pixels further, so
    // the soft edge it causes falls outside the window.
    region.Crop(window);
    Paint paint = shape.paint;
    paint.opacity /= widening;
    RegionPainter(paint, shape.placement, geometry).Fill(std::move(region), pixel);
}

}  // namespace

Geometry Tessellate(const Artwork& artwork, float pixel, const Rect& window) {
    Geometry geometry;
    for (const PaintedShape& shape : artwork.shapes) {
        // A placement with no area shows nothing and has no inverse for the painter to use.
        if (shape.placement.Determinant() != 0) AddShape(shape, pixel, artwork.frame, window, geometry);
    }
    for (int i = 0; i < geometry.vertices.Count(); ++i) {
        // Measured against the whole frame rather than the window, so coordinates run on from one
        // window to the next.
        geometry.uv[i] = (Vec2(geometry.vertices[i]) - artwork.frame.Min()) / artwork.frame.Size();
    }
    return geometry;
}

}  // namespace engine
