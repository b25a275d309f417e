#pragma once

#include <array>

#include "engine/animation/rig_pose.h"
#include "engine/base/function_ref.h"
#include "engine/base/list.h"

namespace engine {

/// What is playing, over what it is still fading in from. A fade that is interrupted goes on underneath the next one,
/// so the picture never jumps.
class FadeStack {
public:
    struct Playhead {
        /// Which state or clip; its owner gives the meaning.
        int index = 0;
        float progress = 0;
        float fadeSeconds = 0;
        float weight = 1;
    };

    bool IsEmpty() const { return count == 0; }
    bool IsFading() const { return count > 1; }
    const Playhead& Top() const { return playheads.at(count - 1); }

    void Push(int index, float progress, float fadeSeconds);
    void Clear() { count = 0; }
    /// Sizes what a fade needs for a pose of so many fields, so that fading allocates nothing.
    void Reserve(std::size_t fields);

    /// `lengthOf` gives the seconds of one pass.
    void Advance(float seconds, FunctionRef<float(int index)> lengthOf);
    /// Lays the mix of the playheads over `pose`; `sample` lays one of them over the pose it is given. Says whether it
    /// blended poses.
    bool Mix(RigPose& pose, FunctionRef<void(const Playhead&, RigPose&)> sample);

private:
    static constexpr int kDepth = 6;

    void DropLowest(int dropped);

    int count = 0;
    /// The lowest first. Kept in place, since every frame reads them.
    std::array<Playhead, kDepth> playheads;
    RigPose below, incoming;
};

}  // namespace engine
