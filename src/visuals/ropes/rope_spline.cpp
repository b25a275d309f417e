#include "visuals/ropes/rope_spline.h"

namespace Ruvek {

using engine::Vec2;

void RopeSpline::Sample(std::span<const Vec2> points, std::span<Vec2> samples) {
    const Vec2 second = points[1];
    const Vec2 lastButOne = points[points.size() - 2];
    const bool looped = engine::NearlyEqual(points.front(), points.back());
    controlVectors.assign(1, looped ? lastButOne : 2.f * points.front() - second);
    controlVectors.insert(controlVectors.end(), points.begin(), points.end());
    controlVectors.push_back(looped ? second : 2.f * points.back() - lastButOne);

    const float last = static_cast<float>(samples.size() - 1);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = At(static_cast<float>(i) / last);
}

Vec2 RopeSpline::At(float t) const {
    const int sections = controlVectors.Count() - 3;
    const float along = t * static_cast<float>(sections);
    const int section = std::min(static_cast<int>(along), sections - 1);
    const float u = along - static_cast<float>(section);
    const Vec2 a = controlVectors[section];
    const Vec2 b = controlVectors[section + 1];
    const Vec2 c = controlVectors[section + 2];
    const Vec2 d = controlVectors[section + 3];
    return b + 0.5f * u * (c - a + u * (2.f * a - 5.f * b + 4.f * c - d + u * (3.f * (b - c) + d - a)));
}

}  // namespace Ruvek
