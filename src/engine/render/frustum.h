#pragma once

#include <array>

#include "engine/math/rect.h"

namespace engine {

/// The part of space that a projection shows.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& toClip);

    /// May also say so for a box just outside one of its corners.
    bool Touches(const Box& box) const;

private:
    /// Each is a normal that points inwards and an offset.
    std::array<Vec4, 6> planes;
};

}  // namespace engine
