#include "engine/render/vector/terrain/terrain_artwork.h"

#include <numeric>

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/render/vector/terrain/terrain_outline.h"
#include "engine/render/vector/terrain/terrain_style.h"

namespace engine {
namespace {

using Hem = TerrainBand::Hem;

constexpr float kFrameMargin = 0.5f;
constexpr float kNarrowestHem = 0.05f;
constexpr float kShortestWave = 0.25f;
constexpr float kSkylineStep = 0.125f;
constexpr int kStepsInWave = 20;
constexpr int kSkylineSmoothing = 7;

/// How far along a tangent the control point of a quarter ellipse lies.
constexpr float kQuarterHandle = 0.55f;

// Every path here runs counter-clockwise, so that with the outline added, what is covered twice lies in the ground.
PaintedShape InsideGround(Path path, Color color, const TerrainOutline& outline) {
    path.Add(outline.Loop());
    return {std::move(path), Paint::Solid(color), FillRule::TwiceOrMore};
}

PaintedShape Fill(const TerrainOutline& outline, const Rect& bounds, const TerrainStyle& style) {
    PaintedShape fill;
    fill.path.Add(outline.Loop());
    fill.paint.colors = {{0, style.bottom}, {1, style.top}};
    fill.paint.placement = {{0, bounds.height}, {-1, 0}, bounds.Min()};
    return fill;
}

/// Replaces each height by what `combine` makes of it and its neighbours.
template <class Combine>
void Filter(List<float>& heights, Combine combine) {
    const List<float> before = heights;
    for (int i = 0; i < before.Count(); ++i) {
        const int first = std::max(0, i - kSkylineSmoothing);
        const int last = std::min(before.Count() - 1, i + kSkylineSmoothing);
        heights[i] = combine(std::span(before).subspan(first, last - first + 1));
    }
}

/// The height of the ground at even steps from its left end, lowered and smoothed so that it glides past cliffs.
List<float> Skyline(const TerrainOutline& outline, const Rect& bounds) {
    List<float> heights(CeilToInt(bounds.width / kSkylineStep) + 1, -kInfinity);
    const auto stepOf = [&](float x) { return (x - bounds.x) / kSkylineStep; };
    Vec2 from = outline.Loop().points.back();
    for (const Vec2& to : outline.Loop().points) {
        for (int i = FloorToInt(stepOf(to.x)); i <= CeilToInt(stepOf(from.x)) && to.x < from.x; ++i) {
            heights[i] = std::max(heights[i], Mix(to.y, from.y, InverseLerp(stepOf(to.x), stepOf(from.x), i)));
        }
        from = to;
    }
    const auto mean = [](std::span<const float> near) { return std::reduce(near.begin(), near.end()) / near.size(); };
    Filter(heights, [](std::span<const float> near) { return std::ranges::min(near); });
    Filter(heights, mean);
    Filter(heights, mean);
    return heights;
}

Path StratumPath(const TerrainStratum& stratum, const List<float>& skyline, float left, RandomStream& random) {
    const auto edge = [&](float depth) {
        const Vec2 noiseStart(random.Between(0, 100), random.Between(0, 100));
        List<Vec2> points;
        for (int i = -1; i <= skyline.Count(); ++i) {
            const float x = i * kSkylineStep;
            const float swell =
                2 * Noise(noiseStart.x + x / std::max(stratum.wavelength, kShortestWave), noiseStart.y) - 1;
            points.emplace_back(left + x, skyline[Clamp(i, 0, skyline.Count() - 1)] - depth + swell * stratum.wave);
        }
        return points;
    };
    List<Vec2> loop = edge(stratum.depth + stratum.thickness);
    const List<Vec2> upper = edge(stratum.depth);
    loop.insert(loop.end(), upper.rbegin(), upper.rend());
    Path path;
    path.Add({std::move(loop), true});
    return path;
}

/// Waves are long and shallow, so they hang from the ground itself: a line between their ends would cut its corners.
void AddWave(Path& path, const Ledge& ledge, Vec2 end, float depth) {
    const float left = path.Pen().x;
    const float thickness = ledge.HeightAt(end.x) - end.y;
    for (int step = 1; step < kStepsInWave; ++step) {
        const float along = static_cast<float>(step) / kStepsInWave;
        const float x = Mix(left, end.x, along);
        path.LineTo({x, ledge.HeightAt(x) - thickness - depth * (1 - std::cos(2 * kPi * along)) / 2});
    }
}

/// One piece of a hem, from the pen to `end`, hanging `depth` below the line between them.
void AddHemPiece(Path& path, Hem hem, const Ledge& ledge, Vec2 end, float depth) {
    const Affine piece{end - path.Pen(), {0, -depth}, path.Pen()};
    const auto at = [&](float along, float down) { return piece.MapPoint({along, down}); };
    switch (hem) {
        case Hem::Straight: break;
        case Hem::Scallops: return path.CubicTo(at(0.03f, 4 / 3.f), at(0.97f, 4 / 3.f), end);
        case Hem::Waves: AddWave(path, ledge, end, depth); break;
        case Hem::Teeth: path.LineTo(at(0.5f, 1)); break;
        case Hem::Blocks:
            for (const Vec2& corner : {at(0.2f, 0), at(0.2f, 1), at(0.8f, 1), at(0.8f, 0)}) path.LineTo(corner);
            break;
    }
    path.LineTo(end);
}

/// Draws the hem from the pen, at the band's left end, to its right end.
void AddHem(Path& path, const TerrainBand& band, const Ledge& ledge, float drop, RandomStream& random) {
    const float left = path.Pen().x;
    const float width = ledge.Right() + band.overhang - left;
    const float wanted = band.hem == Hem::Straight ? 0 : band.hemWidth;
    const int pieces = std::max(1, RoundToInt(width / std::max(wanted, kNarrowestHem)));
    const float step = width / pieces;
    for (int piece = 1; piece <= pieces; ++piece) {
        const float shift = piece == pieces ? 0 : random.Between(-0.5f, 0.5f) * Clamp(band.irregularity, 0, 0.9f);
        const float x = left + (piece + shift) * step;
        const Vec2 end(x, ledge.HeightAt(x) - band.thickness - drop);
        AddHemPiece(path, band.hem, ledge, end, band.hemDepth * (x - path.Pen().x) / step);
    }
}

/// The band along one ledge, moved down by `drop`.
void AddBand(Path& path, const TerrainBand& band, const Ledge& ledge, float drop, RandomStream& random) {
    const List<Vec2>& points = ledge.points;
    const Vec2 lift(0, band.rise - drop);
    const Vec2 fall(0, -(band.rise + band.thickness));
    const Vec2 out(band.overhang, 0);
    const auto handleBeyond = [&](Vec2 end, Vec2 neighbour) {
        return end + lift + Normalized(end - neighbour) * (band.overhang * kQuarterHandle);
    };

    path.MoveTo(points.back() + lift);
    for (int i = points.Count() - 2; i >= 0; --i) path.LineTo(points[i] + lift);
    const Vec2 hemStart = path.Pen() - out + fall;
    path.CubicTo(handleBeyond(points[0], points[1]), hemStart - fall * kQuarterHandle, hemStart);
    AddHem(path, band, ledge, drop, random);
    path.CubicTo(path.Pen() - fall * kQuarterHandle, handleBeyond(points.back(), points[points.Count() - 2]),
                 points.back() + lift);
    path.Close();
}

/// It takes its own copy of `random`, so that a band and its shadow have the same hem.
Path BandPath(const TerrainBand& band, const List<Ledge>& ledges, float drop, RandomStream random) {
    Path path;
    for (const Ledge& ledge : ledges) AddBand(path, band, ledge, drop, random);
    return path;
}

}  // namespace

Artwork TerrainArtwork(const TerrainOutline& outline, const TerrainStyle& style, int seed) {
    if (outline.Loop().points.empty()) return {};
    const Rect bounds = BoundsOf(outline.Loop().points);
    Artwork artwork{{Fill(outline, bounds, style)}, bounds};
    RandomStream random(seed);

    const List<float> skyline = Skyline(outline, bounds);
    for (const TerrainStratum& stratum : style.strata) {
        artwork.shapes.push_back(InsideGround(StratumPath(stratum, skyline, bounds.x, random), stratum.color, outline));
    }

    const List<Ledge> ledges = outline.Ledges(style.steepest);
    for (const TerrainBand& band : style.bands) {
        const RandomStream hem(random.Bits());
        if (band.shadow.a > 0) {
            artwork.shapes.push_back(InsideGround(BandPath(band, ledges, band.shadowDrop, hem), band.shadow, outline));
        }
        artwork.shapes.push_back({BandPath(band, ledges, 0, hem), Paint::Solid(band.color)});
        if (!ledges.empty()) artwork.frame = artwork.frame.Including(artwork.shapes.back().path.Bounds());
    }
    artwork.frame = artwork.frame.Grown(kFrameMargin);
    return artwork;
}

}  // namespace engine
