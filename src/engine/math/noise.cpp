#include "engine/math/noise.h"

#include <stb/stb_perlin.h>

#include "engine/math/scalar.h"

namespace engine {

float Noise(float x, float y) {
    // The pattern repeats anyway, and folding keeps huge arguments within an int.
    constexpr float kPeriod = 256;
    return Clamp01(0.5f + 0.5f * stb_perlin_noise3(Wrap(x, kPeriod), Wrap(y, kPeriod), 0, 0, 0, 0));
}

}  // namespace engine
