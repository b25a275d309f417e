#include "engine/math/splines/spline_path.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kStepsInCurvedPiece = 64;

}  // namespace

SplinePath::SplinePath(const std::vector<Knot>& knots, bool closed) {
    if (knots.size() == 1) AddSample(knots.front().position, {});
    for (std::size_t i = 1; i < knots.size(); ++i) AddPiece(knots[i - 1], knots[i]);
    if (closed && knots.size() > 1) AddPiece(knots.back(), knots.front());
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
    const bool mapsSamples = !keepsShapes;
    if (keepsShapes) point = MapPoint(glm::inverse(placement), point);
    const auto place = [&](const Sample& sample) {
        return mapsSamples ? MapPoint(placement, sample.position) : sample.position;
    };

    float leastGap = kInfinity;
    float nearest = 0;
    Vec3 start = place(samples.front());
    for (std::size_t i = 1; i < samples.size(); ++i) {
        const Vec3 end = place(samples[i]);
        const float t = InverseLerp(0, LengthSquared(end - start), Dot(point - start, end - start));
        if (const float gap = LengthSquared(Lerp(start, end, t) - point); gap < leastGap) {
            leastGap = gap;
            nearest = Lerp(samples[i - 1].distance, samples[i].distance, t);
        }
        start = end;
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

}  // namespace engine
