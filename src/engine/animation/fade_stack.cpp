#include "engine/animation/fade_stack.h"

namespace engine {
namespace {

constexpr float kShortestPass = 1e-4f;

}  // namespace

void FadeStack::Push(int index, float progress, float fadeSeconds) {
    if (fadeSeconds <= 0) playheads.clear();
    if (playheads.Count() == kDepth) playheads.RemoveAt(0);
    playheads.push_back({index, progress, fadeSeconds, playheads.empty() ? 1.f : 0.f});
}

void FadeStack::Advance(float seconds, FunctionRef<float(int)> lengthOf) {
    int lowestVisible = 0;
    for (int i = 0; i < playheads.Count(); ++i) {
        Playhead& playhead = playheads[i];
        playhead.progress += seconds / std::max(lengthOf(playhead.index), kShortestPass);
        if (playhead.weight < 1) playhead.weight += std::abs(seconds) / playhead.fadeSeconds;
        if (playhead.weight >= 1) lowestVisible = i;
    }
    playheads.erase(playheads.begin(), playheads.begin() + lowestVisible);
}

void FadeStack::Mix(RigPose& pose, FunctionRef<void(const Playhead&, RigPose&)> sample) {
    if (IsEmpty()) return;
    // Sized before the first fade, so that a fade allocates nothing.
    below.reserve(pose.size());
    incoming.reserve(pose.size());
    if (IsFading()) below = pose;
    sample(playheads[0], pose);
    for (int i = 1; i < playheads.Count(); ++i) {
        incoming = below;
        sample(playheads[i], incoming);
        BlendInto(pose, incoming, playheads[i].weight);
    }
}

}  // namespace engine
