/*
 * Keeps the playheads of a cross-fade, oldest first, and mixes their poses in that order. A push
 * adds the newest on top, advancing raises its weight, and whatever lies below a playhead of full
 * weight is dropped.
 */
#include "engine/animation/fade_stack.h"

#include <algorithm>

namespace engine {
namespace {

// Keeps a clip of zero length from dividing by zero.
constexpr float kShortestPass = 1e-4f;

}  // namespace

void FadeStack::Push(int index, float progress, float fadeSeconds) {
    // A cut empties the stack, so the newcomer starts at full weight and its `fadeSeconds` of 0 is
    // never divided by.
    if (fadeSeconds <= 0) Clear();
    if (count == kDepth) DropLowest(1);
    const float weight = IsEmpty() ? 1.f : 0.f;
    playheads[count++] = {index, progress, fadeSeconds, weight};
}

void FadeStack::Advance(float seconds, FunctionRef<float(int)> lengthOf) {
    int lowestVisible = 0;
    for (int i = 0; i < count; ++i) {
        Playhead& playhead = playheads[i];
        playhead.progress += seconds / std::max(lengthOf(playhead.index), kShortestPass);
        // The fade moves forward even when time runs backward; 0.1 seconds of a 0.5 second fade
        // add 0.2.
        if (playhead.weight < 1) playhead.weight += std::abs(seconds) / playhead.fadeSeconds;
        if (playhead.weight >= 1) lowestVisible = i;
    }
    DropLowest(lowestVisible);
}

void FadeStack::Reserve(std::size_t fields) {
    below.reserve(fields);
    incoming.reserve(fields);
}

void FadeStack::DropLowest(int dropped) {
    std::copy(playheads.begin() + dropped, playheads.begin() + count, playheads.begin());
    count -= dropped;
}

bool FadeStack::Mix(RigPose& pose, FunctionRef<void(const Playhead&, RigPose&)> sample) {
    if (IsEmpty()) return false;
    // Saved before sampling, so that fields an incoming clip leaves alone blend towards the pose
    // passed in, not the older clips' result.
    if (IsFading()) below = pose;
    sample(playheads[0], pose);
    for (int i = 1; i < count; ++i) {
        incoming = below;
        sample(playheads[i], incoming);
        BlendInto(pose, incoming, playheads[i].weight);
    }
    return IsFading();
}

}  // namespace engine
