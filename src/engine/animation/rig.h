#pragma once

#include <deque>

#include "engine/animation/animated_field.h"
#include "engine/animation/clip.h"
#include "engine/math/curve.h"
#include "engine/scene/event.h"

namespace engine {

/// Clips bound to the fields and operations of one tree of nodes. A clip's `progress` counts its passes: a looping
/// clip goes round, any other holds its ends.
class Rig {
public:
    /// Binds a clip, once however often it is given. Logs each track or call that leads nowhere and keeps the rest.
    void Bind(Node& root, const Clip& clip);

    /// Makes `pose` the one in which nothing is driven.
    void Rest(RigPose& pose) const;
    /// Lays the clip's tracks over `pose`.
    void Sample(const Clip& clip, float progress, bool reverse, RigPose& pose) const;
    void Apply(const RigPose& pose);
    /// Makes the calls that lie between two progresses, each at most once.
    void MakeCalls(const Clip& clip, float from, float to, bool reverse, const Object& caller) const;

private:
    /// One number of a field over a pass of its clip.
    struct NumberTrack {
        int field = 0;
        int number = 0;
        bool relative = false;
        Curve curve;
    };
    struct Step {
        float phase = 0;
        Value value;
    };
    struct StepTrack {
        int field = 0;
        List<Step> steps;
    };
    struct Call {
        float phase = 0;
        Binding binding;
    };
    struct BoundClip {
        List<NumberTrack> numbers;
        List<StepTrack> steps;
        List<Call> calls;
        Ref<const Clip> clip;
    };

    const BoundClip* Find(const Clip& clip) const;
    void BindTrack(Node& root, const Track& track, BoundClip& bound);
    int Include(AnimatedField field);

    // Poses point into both, so what is in them must not move.
    std::deque<AnimatedField> fields;
    std::deque<BoundClip> clips;
    /// Each field's rest, so that a pose is reset by one copy.
    RigPose rest;
};

}  // namespace engine
