/*
 * Turns a rope's corner points into a smooth, denser line. Sample first extends the points by one
 * control vector at each end, then picks a sample count from the rope's length, and At evaluates
 * the curve for each sample. At reads the control vectors that Sample has just stored, so they
 * must be in place before the first call.
 */
#include "visuals/ropes/rope_spline.h"

#include "visuals/ropes/stroke_mesh_utils.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kFullySampledLength = 10;
constexpr int kMostSamplesPerPoint = 30;

}  // namespace

void RopeSpline::Sample(std::span<const Vec2> points, int smoothness, engine::List<Vec2>& samples) {
    const Vec2 second = points[1];
    const Vec2 lastButOne = points[points.size() - 2];
    const bool looped = engine::NearlyEqual(points.front(), points.back());
    // On a loop the last point repeats the first, so the neighbour across the joint is one further
    // in. An open end is mirrored: (0,0) followed by (2,0) gets (-2,0) before it.
    controlVectors.assign(1, looped ? lastButOne : 2.f * points.front() - second);
    controlVectors.insert(controlVectors.end(), points.begin(), points.end());
    controlVectors.push_back(looped ? second : 2.f * points.back() - lastButOne);

    const float share = engine::InverseLerp(0, kFullySampledLength, StrokeMeshUtils::Length(points));
    const int perPoint = engine::RoundToInt(static_cast<float>(smoothness) * share);
    samples.resize(engine::Clamp(perPoint, 1, kMostSamplesPerPoint) * points.size());
    const auto last = static_cast<float>(samples.Count() - 1);
    for (int i = 0; i < samples.Count(); ++i) samples[i] = At(static_cast<float>(i) / last);
}

Vec2 RopeSpline::At(float t) const {
    const int sections = controlVectors.Count() - 3;
    const float along = t * static_cast<float>(sections);
    // At t = 1 the clamp keeps the last section, with u = 1, instead of reading past the list.
    const int section = std::min(static_cast<int>(along), sections - 1);
    const float u = along - static_cast<float>(section);
    const Vec2 a = controlVectors[section];
    const Vec2 b = controlVectors[section + 1];
    const Vec2 c = controlVectors[section + 2];
    const Vec2 d = controlVectors[section + 3];
    return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

}  // namespace Ruvek
