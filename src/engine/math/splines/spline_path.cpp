#include "engine/math/splines/spline_path.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kStepsInCurvedPiece = 64;
constexpr std::size_t kSegmentsInSpan = 16;

/// Where on the segment `point` comes nearest, and the square of the gap there.
struct Nearing {
    float t;
    float gap;
};
Nearing Near(Vec3 start, Vec3 end, Vec3 point) {
    const float t = InverseLerp(0, LengthSquared(end - start), Dot(point - start, end - start));
    return {t, LengthSquared(Lerp(start, end, t) - point)};
}

}  // namespace

SplinePath::SplinePath(const std::vector<Knot>& knots, bool closed) {
    if (knots.size() == 1) AddSample(knots.front().position, {});
    for (std::size_t i = 1; i < knots.size(); ++i) AddPiece(knots[i - 1], knots[i]);
    if (closed && knots.size() > 1) AddPiece(knots.back(), knots.front());
    BoundSpans();
}

SplinePath::Place SplinePath::At(float progress) const {
    if (samples.empty()) return {};
    const float distance = Clamp01(progress) * Length();
    const auto next = std::ranges::upper_bound(samples, distance, {}, &Sample::distance);
    if (next == samples.end()) return samples.back();
    const Sample& previous = next[-1];
    const float t = InverseLerp(previous.distance, next->distance, distance);
    return {Lerp(previous.position, next->position, t), Normalized(Lerp(previous.tangent, next->tangent, t))};
}

float SplinePath::NearestProgress(Vec3 point, const Mat4& placement) const {
    if (Length() == 0) return 0;
    // A placement that turns, moves and scales evenly keeps which sample is nearest, so that the point can be brought
    // to the path once in place of bringing every sample to the point.
    const Vec3 x(placement[0]), y(placement[1]), z(placement[2]);
    const float scale = LengthSquared(x);
    const auto near = [&](float value) { return std::abs(value - scale) <= scale * 1e-4f; };
    const bool keepsShapes = scale > 0 && near(LengthSquared(y)) && near(LengthSquared(z)) &&
                             std::abs(Dot(x, y)) <= scale * 1e-4f && std::abs(Dot(y, z)) <= scale * 1e-4f &&
                             std::abs(Dot(x, z)) <= scale * 1e-4f;
    if (keepsShapes) point = MapPoint(glm::inverse(placement), point);

    float leastGap = kInfinity;
    float nearest = 0;
    // Segment `i` runs from sample `i - 1` to sample `i`; the first of the least gaps wins.
    const auto visit = [&](std::size_t i, Vec3 start, Vec3 end) {
        if (const Nearing found = Near(start, end, point); found.gap < leastGap) {
            leastGap = found.gap;
            nearest = Lerp(samples[i - 1].distance, samples[i].distance, found.t);
        }
    };
    if (!keepsShapes) {
        Vec3 start = MapPoint(placement, samples.front().position);
        for (std::size_t i = 1; i < samples.size(); ++i) {
            const Vec3 end = MapPoint(placement, samples[i].position);
            visit(i, start, end);
            start = end;
        }
        return Clamp01(nearest / Length());
    }

    const auto boundGap = [&](const Span& span) {
        return LengthSquared(point - glm::clamp(point, span.low, span.high));
    };
    const auto segmentsOf = [&](std::size_t span, auto each) {
        const std::size_t last = std::min((span + 1) * kSegmentsInSpan, samples.size() - 1);
        for (std::size_t i = span * kSegmentsInSpan + 1; i <= last; ++i) each(i);
    };
    // The span whose box comes nearest gives a gap that every span farther than it cannot beat, so those are passed
    // over; the rest are searched in order, so that ties go to the same segment as in a search of them all.
    std::size_t likeliest = 0;
    float likeliestGap = boundGap(spans[0]);
    for (std::size_t span = 1; span < spans.size(); ++span) {
        if (const float gap = boundGap(spans[span]); gap < likeliestGap) {
            likeliest = span;
            likeliestGap = gap;
        }
    }
    float beatable = kInfinity;
    segmentsOf(likeliest, [&](std::size_t i) {
        beatable = std::min(beatable, Near(samples[i - 1].position, samples[i].position, point).gap);
    });
    for (std::size_t span = 0; span < spans.size(); ++span) {
        if (boundGap(spans[span]) > beatable) continue;
        segmentsOf(span, [&](std::size_t i) { visit(i, samples[i - 1].position, samples[i].position); });
    }
    return Clamp01(nearest / Length());
}

void SplinePath::AddPiece(const Knot& from, const Knot& to) {
    const Vec3 chord = to.position - from.position;
    const bool straight = from.out == Vec3() && to.in == Vec3();
    // A repeated knot must not wipe out the direction at the path's end.
    if (straight && chord == Vec3() && !samples.empty()) return;

    const Vec3 first = from.position + (from.out == Vec3() ? chord / 3.f : from.out);
    const Vec3 second = to.position + (to.in == Vec3() ? chord / -3.f : to.in);
    const int steps = straight ? 1 : kStepsInCurvedPiece;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        const Vec3 middle = Lerp(first, second, t);
        const Vec3 behind = Lerp(Lerp(from.position, first, t), middle, t);
        const Vec3 ahead = Lerp(middle, Lerp(second, to.position, t), t);
        AddSample(Lerp(behind, ahead, t), Normalized(ahead - behind));
    }
}

void SplinePath::AddSample(Vec3 position, Vec3 tangent) {
    const float distance = samples.empty() ? 0 : Length() + Distance(samples.back().position, position);
    samples.push_back({{position, tangent}, distance});
}

void SplinePath::BoundSpans() {
    for (std::size_t first = 0; first + 1 < samples.size(); first += kSegmentsInSpan) {
        const std::size_t last = std::min(first + kSegmentsInSpan, samples.size() - 1);
        Span span{samples[first].position, samples[first].position};
        for (std::size_t i = first + 1; i <= last; ++i) {
            span.low = glm::min(span.low, samples[i].position);
            span.high = glm::max(span.high, samples[i].position);
        }
        // The nearest point of a segment is rounded, and may stray a hair outside the box of its ends.
        const Vec3 margin = (glm::abs(span.low) + glm::abs(span.high) + 1.f) * 1e-5f;
        spans.push_back({span.low - margin, span.high + margin});
    }
}

}  // namespace engine
