#pragma once

#include <vector>

#include "engine/base/value.h"

namespace engine {

/// What animation wants one field to be.
struct PosedField {
    Vec4 numbers{0};
    /// For a field that cannot be blended: which of its rig's values it takes. An index keeps poses small.
    int stepped = 0;
    /// A bit for each of `numbers` that a track drives, or bit 0 for `stepped`.
    unsigned driven = 0;
};

/// One entry for each field of a `Rig`.
using RigPose = std::vector<PosedField>;

/// Moves `pose` toward `target`. What cannot be blended takes the target's value at once if the target drives it.
inline void BlendInto(RigPose& pose, const RigPose& target, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i].numbers = Lerp(pose[i].numbers, target[i].numbers, weight);
        if (target[i].driven) pose[i].stepped = target[i].stepped;
        pose[i].driven |= target[i].driven;
    }
}

}  // namespace engine
