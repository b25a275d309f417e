#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/math/vector.h"

namespace glm {

template <length_t N>
void PrintTo(const engine::Vec<N>& v, std::ostream* out) {
    for (int i = 0; i < N; ++i) *out << (i == 0 ? "(" : ", ") << v[i];
    *out << ")";
}

}  // namespace glm

MATCHER_P2(IsWithin, tolerance, expected, "") {
    return engine::Distance(arg, expected) <= tolerance;
}

/// Matches a vector that differs by no more than rounding: `EXPECT_THAT(node.Position(), IsNear(Vec3(1, 2, 0)))`.
template <glm::length_t N>
auto IsNear(engine::Vec<N> expected) {
    return IsWithin(1e-3f, expected);
}
