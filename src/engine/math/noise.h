#pragma once

namespace engine {

/// Smooth gradient noise within 0..1, with about one bump to a unit. It is 0.5 where both arguments are whole.
float Noise(float x, float y);

}  // namespace engine
