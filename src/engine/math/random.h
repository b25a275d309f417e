#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A stream of random numbers that is the same on every machine for the same seed.
class RandomStream {
public:
    constexpr RandomStream() = default;
    constexpr explicit RandomStream(std::uint64_t seed) : state(seed) {}

    std::uint64_t Bits();

    /// From 0 up to, but not including, 1.
    float Fraction();

    /// The ends may come in either order.
    float Between(float from, float to);

    /// `from` may come up and `end` never does, unless they are equal. They may come in either order.
    int Integer(int from, int end);

    /// A point within 1 of the origin, evenly spread.
    Vec2 InCircle();
    Vec3 InSphere();

private:
    std::uint64_t state = 0;
};

/// The stream that the game's rules share. What only changes the picture should own a `RandomStream`
/// instead, so that a run without drawing plays the same.
namespace Random {

void Seed(std::uint64_t seed);

std::uint64_t Bits();
float Fraction();
float Between(float from, float to);

/// `end` never comes up, unless it equals `from`.
int Integer(int from, int end);
Vec2 InCircle();
Vec3 InSphere();

}  // namespace Random
}  // namespace engine
