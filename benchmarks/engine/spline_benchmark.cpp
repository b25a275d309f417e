#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/math/splines/spline_path.h"

namespace {

using namespace engine;

/// A camera's path through a level: a few hundred curved pieces, searched from a walker's place each frame.
void NearestPlaceOnALongPath(benchmark::State& state) {
    std::vector<SplinePath::Knot> knots;
    for (int i = 0; i < 300; ++i) {
        const float x = static_cast<float>(i) * 4;
        knots.push_back({{x, 3 * std::sin(x / 7), 0}, {-1, 0.5f, 0}, {1, -0.5f, 0}});
    }
    const SplinePath path(knots, false);
    float x = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(path.NearestProgress({x, 1, 0}));
        x = x > 1200 ? 0 : x + 0.1f;
    }
}
BENCHMARK(NearestPlaceOnALongPath);

}  // namespace
