#pragma once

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

    /// Makes `pose` the one in which nothing is driven. Each frame hands the same pose to this and then to `Apply`.
    void Rest(RigPose& pose);
    /// Lays the clip's tracks over `pose`.
    void Sample(const Clip& clip, float progress, bool reverse, RigPose& pose) const;
    /// `blended` says whether poses were blended into it, which leaves what nothing drove near its rest but not at it.
    void Apply(const RigPose& pose, bool blended);
    std::size_t FieldCount() const { return fields.size(); }
    /// Makes the calls that lie between two progresses, each at most once.
    void MakeCalls(const Clip& clip, float from, float to, bool reverse, const Object& caller) const;

private:
    /// One number of a field over a pass of its clip. Its keys lie in those of the clip, so that a clip's curves are
    /// read from one block.
    struct NumberTrack {
        int field = 0;
        int number = 0;
        bool relative = false;
        int firstKey = 0;
        int keyCount = 0;
    };
    struct Step {
        float phase = 0;
        /// Among `values`.
        int value = 0;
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
        List<Curve::Key> keys;
        List<StepTrack> steps;
        List<Call> calls;
    };
    struct ClipKey {
        const Clip* address;
        Ref<const Clip> clip;
    };

    const BoundClip* Find(const Clip& clip) const;
    void BindTrack(Node& root, const Clip& clip, const Track& track, BoundClip& bound);
    int Include(AnimatedField field);

    /// Walked in order by every `Apply`.
    List<AnimatedField> fields;
    /// By field, what the last pose drove.
    List<unsigned> lastDriven;
    /// Each field's rest, so that a pose is reset by one copy.
    RigPose rest;
    /// Whether the pose last applied is at rest wherever `lastDriven` is 0, so that resetting it reads only the rests
    /// of what was driven.
    bool poseAtRest = false;
    /// Those of `clips`, so that finding one reads a single short list.
    List<ClipKey> clipKeys;
    List<BoundClip> clips;
    /// The rests and steps of the fields that cannot be blended, which poses name by index.
    List<Value> values;
};

}  // namespace engine
