#pragma once

#include "engine/math/vector.h"

namespace engine {

/// A place and a turn in the plane. The rotation is in degrees and never wrapped.
struct Pose {
    Vec2 position;
    float rotation = 0;

    bool operator==(const Pose&) const = default;
};

}  // namespace engine
