/*
 * Draws repeatable random numbers from a 64-bit state. Every kind of number comes from Bits, so
 * the order of calls decides what each one gets. The functions in Random pass on to one shared
 * stream, which Seed replaces.
 */
#include "engine/math/random.h"

#include <cstdlib>

#include "engine/base/static.h"

namespace engine {
namespace {

Static<RandomStream> shared;

// Draws points in the enclosing square or cube until one falls within the ball, which spreads them
// evenly. The number of draws used therefore varies.
template <glm::length_t N>
Vec<N> InBall(RandomStream& stream) {
    Vec<N> point;
    do {
        for (int axis = 0; axis < N; ++axis) point[axis] = stream.Between(-1, 1);
    } while (LengthSquared(point) > 1);
    return point;
}

}  // namespace

// SplitMix64. The standard distributions differ from one library to the next, so none is used.
std::uint64_t RandomStream::Bits() {
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomStream::Fraction() {
    constexpr int kDigits = std::numeric_limits<float>::digits;
    // Keeps as many bits as a float holds exactly, 24 on common platforms; more could round up to
    // 1.
    return static_cast<float>(Bits() >> (64 - kDigits)) / (1 << kDigits);
}

float RandomStream::Between(float from, float to) {
    return Mix(from, to, Fraction());
}

int RandomStream::Integer(int from, int end) {
    // In 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{end} - from;
    // Avoids a remainder by zero, and does not advance the stream.
    if (span == 0) return from;
    const auto steps = static_cast<std::int64_t>(Bits() % std::abs(span));
    // From 5 to 2 the span is -3 and steps is 0 to 2, which gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + steps : from - steps);
}

Vec2 RandomStream::InCircle() {
    return InBall<2>(*this);
}

Vec3 RandomStream::InSphere() {
    return InBall<3>(*this);
}

void Random::Seed(std::uint64_t seed) {
    shared = RandomStream(seed);
}

std::uint64_t Random::Bits() {
    return shared->Bits();
}

float Random::Fraction() {
    return shared->Fraction();
}

float Random::Between(float from, float to) {
    return shared->Between(from, to);
}

int Random::Integer(int from, int end) {
    return shared->Integer(from, end);
}

Vec2 Random::InCircle() {
    return shared->InCircle();
}

Vec3 Random::InSphere() {
    return shared->InSphere();
}

}  // namespace engine
