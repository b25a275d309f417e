#pragma once

#include <array>
#include <cstdint>

#include "engine/animation/animated_field.h"
#include "engine/animation/clip.h"
#include "engine/math/curve.h"
#include "engine/scene/event.h"

namespace engine {

/// Clips bound to the fields and operations of one tree of nodes. A clip's `progress` counts its passes: a looping
/// clip goes round, any other holds its ends.
class Rig {
public:
    /// The most layers whose clips `Rest` remembers.
    static constexpr std::size_t kSettledClips = 4;

    /// Binds a clip, once however often it is given, and says which of the rig's clips it is. Logs each track or call
    /// that leads nowhere and keeps the rest.
    int Bind(Node& root, const Clip& clip);

    /// Makes `pose` the one in which nothing is driven, and says so; each frame hands the same pose to this, then to
    /// `Sample` if it said so, and then to `Apply`. `clips` are those that will be laid over it unmixed, if that is
    /// known: when they are the ones that made the last pose, only what their relative tracks add to is put back, as
    /// they overwrite all else they drove; and when the caller also knows them `still`, giving what they gave last
    /// time, the pose is kept as it is.
    bool Rest(RigPose& pose, std::span<const int> clips = {}, bool still = false);
    /// Lays the tracks of the bound clip over `pose`.
    void Sample(int clip, float progress, bool reverse, RigPose& pose);
    /// `blended` says whether poses were blended into it, which leaves what nothing drove near its rest but not at it.
    void Apply(const RigPose& pose, bool blended);
    std::size_t FieldCount() const { return fields.size(); }
    /// Whether the bound clip makes calls at all, so that a player can keep this beside the clip and skip `MakeCalls`.
    bool MakesCalls(int clip) const { return clips[clip].calls.count > 0; }
    bool Loops(int clip) const { return clips[clip].loop; }
    /// Whether the bound clip gives one pose throughout, as each of its tracks has a single key.
    bool IsConstant(int clip) const { return clips[clip].constant; }
    /// Makes the calls that lie between two progresses, each at most once.
    void MakeCalls(int clip, float from, float to, bool reverse, const Object& caller) const;

private:
    /// One number of a field over a pass of its clip.
    struct NumberTrack {
        int field = 0;
        std::uint8_t number = 0;
        bool relative = false;
        /// Where the last sample fell, kept beside the track: a frame that plays on reads no keys until the phase
        /// leaves it.
        Curve::Piece piece;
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
    /// A stretch of one of the rig's lists.
    struct Slice {
        int first = 0;
        int count = 0;
    };
    /// What playing a clip reads, so that a frame reads nothing of the clip itself. Its tracks, their keys and its
    /// calls each lie in one stretch of the rig's lists, so that a clip is read from a few short blocks. Aligned so
    /// that each lies in one line.
    struct alignas(32) BoundClip {
        Slice numbers;
        Slice steps;
        Slice calls;
        bool loop = false;
        bool constant = false;
    };
    struct ClipKey {
        const Clip* address;
        Ref<const Clip> clip;
    };

    /// An empty stretch reads nothing of the list.
    template <class T>
    static std::span<const T> In(const List<T>& list, Slice slice) {
        if (slice.count == 0) return {};
        return {list.data() + slice.first, static_cast<std::size_t>(slice.count)};
    }
    template <class T>
    static std::span<T> In(List<T>& list, Slice slice) {
        if (slice.count == 0) return {};
        return {list.data() + slice.first, static_cast<std::size_t>(slice.count)};
    }

    int Find(const Clip& clip) const;
    void BindTrack(Node& root, const Clip& clip, const Track& track);
    int Include(AnimatedField field);

    // What a frame reads comes first: all that a pose kept as it was needs, then what sampling reads.

    /// Whether the pose last applied is at rest wherever `lastDriven` is 0, so that resetting it reads only the rests
    /// of what was driven.
    bool poseAtRest = false;
    /// Whether the last `Rest` found the pose made by the same clips as the one before, which drives what that one
    /// drove: `lastDriven` then holds already.
    bool settled = false;
    /// The clips that were laid unmixed over the pose last applied, if known. Kept in place, as every frame compares
    /// them.
    int settledCount = 0;
    std::array<int, kSettledClips> settledClips{};
    /// Walked in order by every `Apply`.
    List<AnimatedField> fields;
    /// Each field's rest, so that a pose is reset by one copy.
    RigPose rest;
    List<BoundClip> clips;
    /// Of all clips.
    List<NumberTrack> numbers;
    List<Curve::Key> keys;
    List<StepTrack> steps;
    /// By field, what the last pose drove.
    List<unsigned> lastDriven;
    List<Call> calls;
    /// The rests and steps of the fields that cannot be blended, which poses name by index.
    List<Value> values;
    /// Those of `clips`, so that binding a clip again finds it in a single short list. Frames never read them.
    List<ClipKey> clipKeys;
};

}  // namespace engine
