/*
 * Turns clips into flat lists of tracks, keys, steps and calls bound to one tree of nodes, and
 * plays them from those lists. Binding gives each animated field an index that the poses, `rest`
 * and `lastDriven` share, and records the value found then as its rest. A frame runs `Rest`, then
 * `Sample` for each clip unless the pose was kept, then `Apply`, which writes to the nodes.
 * `lastDriven`, `poseAtRest` and `settled` carry over what the last pose drove, so that the next
 * frame resets and writes little; they hold only if that order is kept.
 */
#include "engine/animation/rig.h"

#include <utility>

#include "engine/content/reader.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

float PhaseOf(const Clip& clip, float seconds) {
    // A clip without length puts everything at phase 0 instead of dividing by zero. Otherwise 0.5
    // s into a clip of 2 s is phase 0.25.
    return clip.Length() > 0 ? seconds / clip.Length() : 0;
}

float PhaseOf(const Clip& clip, const Track& track, const Track::Key& key) {
    // The keys of a spread track give their times as phases already.
    return track.spread ? key.time : PhaseOf(clip, key.time);
}

/// The numbers that a key gives, in order. A lone number for a vector stands for both x and y.
List<float> ReadNumbers(const Data& data, const AnimatedField& field, bool single, Reader& reader) {
    if (single || field.NumberCount() == 1) return {data.AsFloat()};
    if (field.GetValueType().kind == Value::Kind::Color) {
        const Vec4 color = reader.ReadValue(data, field.GetValueType()).numbers;
        return {color.r, color.g, color.b, color.a};
    }
    if (data.IsScalar()) return {data.AsFloat(), data.AsFloat()};
    // A key may give fewer numbers than the field has, but at least two; those left out get no
    // curve, so the track does not drive them.
    const auto numbers = reader.Read<List<float>>(data);
    if (numbers.Count() < 2 || numbers.Count() > field.NumberCount())
        throw ContentError(data, "wrong count of numbers");
    return numbers;
}

/// A slope between two others that never overshoots: flat at a peak, and near the gentler one elsewhere.
float JoinSlopes(float before, float after) {
    // The harmonic mean: slopes of 1 and 3 give 6 / 4 = 1.5. Testing the product first also keeps
    // opposite slopes such as 1 and -1 from dividing by zero.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// Adds the keys of a curve through `keys` to `curve`, in order of time.
void MakeCurve(List<Curve::Key> keys, KeyEase ease, bool loop, List<Curve::Key>& curve) {
    const auto slopeAfter = [&](int i) {
        return (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    };
    // A loop that ends on the value it began with borrows the slope across the seam from its other
    // end, so that a smooth curve goes round without a kink. Elsewhere the outer slopes are 0.
    const int last = keys.Count() - 1;
    const bool closed =
        loop && last > 0 && keys[0].time == 0 && keys[last].time == 1 && keys[0].value == keys[last].value;

    for (int i = 0; i <= last; ++i) {
        const float before = i > 0 ? slopeAfter(i - 1) : closed ? slopeAfter(last - 1) : 0;
        const float after = i < last ? slopeAfter(i) : closed ? slopeAfter(0) : 0;
        Curve::Key key = keys[i];
        key.slopeIn = ease == KeyEase::Smooth ? JoinSlopes(before, after) : before;
        key.slopeOut = ease == KeyEase::Smooth ? key.slopeIn : ease == KeyEase::Linear ? after : kInfinity;
        curve.push_back(key);
    }
}

/// "Class.operation" alone is a call on the animated node itself.
Binding ReadCall(const Data& data, Reader& reader) {
    if (data.IsMap()) return reader.ReadBinding(data, {});
    Data binding = ScalarAt(data, {});
    // Rewrites the lone text as a map with that text under `call`, so that both forms go through
    // the same reader.
    binding.kind = Data::Kind::Map;
    binding.items = {data};
    binding.items[0].key = "call";
    return reader.ReadBinding(binding, {});
}

bool Crosses(float phase, float from, float to, bool loop) {
    // A call at the very end belongs to the pass that it ends, any other to the pass that goes on from it.
    if (phase >= 1) return loop ? std::floor(from) < std::floor(to) : from < 1 && to >= 1;
    // The first time at or after `from` at which the phase comes round. For phase 0.25 from 0.9 to
    // 1.3 that is ceil(0.65) + 0.25 = 1.25, which is crossed. As `from` counts and `to` does not,
    // a call on the border of two frames is made in the second one alone.
    const float next = loop ? std::ceil(from - phase) + phase : phase;
    return from <= next && next < to;
}

}  // namespace

int Rig::Bind(Node& root, const Clip& clip) {
    if (const int known = Find(clip); known >= 0) return known;
    // `clipKeys` and `clips` grow together, so that an index found in one holds in the other.
    clipKeys.push_back({&clip, clip});
    BoundClip bound{.numbers = {numbers.Count()}, .steps = {steps.Count()}, .loop = clip.loop};
    for (const Track& track : clip.tracks.all) Guarded(nullptr, [&] { BindTrack(root, clip, track); });

    const Ref<Node> top = root.Root();
    Reader reader(root, &root, {&top, 1});
    bound.calls.first = calls.Count();
    for (const Clip::Call& call : clip.calls.all) {
        Guarded(nullptr, [&] { calls.push_back({PhaseOf(clip, call.time), ReadCall(call.binding, reader)}); });
    }
    // The counts are taken afterwards because a track that fails adds no entry: `BindTrack`
    // appends its tracks only once all keys have been read.
    bound.numbers.count = numbers.Count() - bound.numbers.first;
    bound.steps.count = steps.Count() - bound.steps.first;
    bound.calls.count = calls.Count() - bound.calls.first;
    // Calls do not count here, and a clip without tracks passes as well.
    bound.constant =
        std::ranges::all_of(In(numbers, bound.numbers), [](const NumberTrack& track) { return track.keyCount == 1; }) &&
        std::ranges::all_of(In(steps, bound.steps), [](const StepTrack& track) { return track.steps.size() == 1; });
    clips.push_back(bound);
    return clips.Count() - 1;
}

void Rig::BindTrack(Node& root, const Clip& clip, const Track& track) {
    // Filled in by the field's constructor: the one number that the track drives, or
    // `kAllNumbers`.
    int number = 0;
    const int index = Include(AnimatedField(root, track, number));
    const AnimatedField& field = fields[index];
    Reader reader(root, &root, {});

    // A field without numbers cannot be mixed or added to, so its keys become steps that name
    // whole values by index.
    if (field.NumberCount() == 0) {
        if (track.relative) throw ContentError(track.where, "only numbers can be added to");
        StepTrack stepped{index};
        for (const Track::Key& key : track.keys) {
            values.push_back(reader.ReadValue(key.value, field.GetValueType()));
            stepped.steps.push_back({PhaseOf(clip, track, key), values.Count() - 1});
        }
        steps.push_back(std::move(stepped));
        return;
    }

    const bool single = number != AnimatedField::kAllNumbers;
    // By number.
    List<List<Curve::Key>> curves;
    for (const Track::Key& key : track.keys) {
        const List<float> read = ReadNumbers(key.value, field, single, reader);
        if (curves.empty()) curves.resize(read.size());
        if (curves.size() != read.size()) throw ContentError(key.value, "each key needs as many numbers as the first");
        // Turns keys into one curve for each number: keys (1, 2) and (3, 4) become the curves 1, 3
        // and 2, 4.
        for (int i = 0; i < curves.Count(); ++i) curves[i].push_back({PhaseOf(clip, track, key), read[i]});
    }
    for (int i = 0; i < curves.Count(); ++i) {
        const int firstKey = keys.Count();
        MakeCurve(curves[i], track.ease.value_or(clip.ease.kind), clip.loop, keys);
        numbers.push_back({.field = index,
                           .number = static_cast<std::uint8_t>(single ? number : i),
                           .relative = track.relative,
                           .firstKey = firstKey,
                           .keyCount = keys.Count() - firstKey});
    }
}

// Tracks of different clips that drive the same field get the same index, so that they meet in one
// entry of the pose.
int Rig::Include(AnimatedField field) {
    const auto known = std::ranges::find_if(fields, [&](const AnimatedField& other) { return other.IsSameAs(field); });
    const auto index = static_cast<int>(known - fields.begin());
    if (known != fields.end()) return index;
    // The rest is whatever the node holds when the field is first bound, and later clips on that
    // field do not read it again.
    const Value& value = values.emplace_back(field.Read());
    rest.push_back({.numbers = value.numbers, .stepped = values.Count() - 1});
    fields.push_back(std::move(field));
    lastDriven.push_back(0);
    return index;
}

int Rig::Find(const Clip& clip) const {
    // A clip that died may have left its address to another.
    for (int i = 0; i < clipKeys.Count(); ++i) {
        if (clipKeys[i].address == &clip && clipKeys[i].clip.Target() == &clip) return i;
    }
    return -1;
}

bool Rig::Rest(RigPose& pose, std::span<const int> clips, bool still) {
    // Only `Apply` sets `poseAtRest` again, so a pose that was reset but not applied is next
    // copied whole. So is one made before another field was bound, as its size no longer fits.
    const bool atRest = std::exchange(poseAtRest, false) && pose.size() == rest.size();
    settled = atRest && !clips.empty() && std::ranges::equal(clips, std::span(settledClips).first(settledCount));
    if (settled && still) return false;
    if (settled) {
        // `Sample` adds a relative track to the number it finds. Without this, a rest of 1 with an
        // offset of 0.5 would read 1.5 in one frame and 2 in the next.
        for (const int clip : clips) {
            for (const NumberTrack& track : In(numbers, this->clips[clip].numbers)) {
                if (track.relative) pose[track.field].numbers[track.number] = rest[track.field].numbers[track.number];
            }
        }
        return true;
    }
    // Too many clips are remembered as none, which matches no later list, since an empty one does
    // not count as settled.
    settledCount = clips.size() <= kSettledClips ? static_cast<int>(clips.size()) : 0;
    std::copy_n(clips.begin(), settledCount, settledClips.begin());
    if (!atRest) {
        pose = rest;
        return true;
    }
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (lastDriven[i]) pose[i] = rest[i];
    }
    return true;
}

void Rig::Sample(int clip, float progress, bool reverse, RigPose& pose) {
    const BoundClip& bound = clips[clip];
    // A looping clip at progress 2.25 is at 0.25, and in reverse at 0.75; one that does not loop
    // stays at 1, or at 0 in reverse.
    const float forward = bound.loop ? Wrap(progress, 1) : Clamp01(progress);
    const float phase = reverse ? 1 - forward : forward;
    for (NumberTrack& track : In(numbers, bound.numbers)) {
        float& number = pose[track.field].numbers[track.number];
        number =
            Curve::At(In(keys, {track.firstKey, track.keyCount}), phase, track.piece) + (track.relative ? number : 0);
        // One bit for each number, so that number 2 sets 4. `Apply` writes the numbers whose bits
        // are set here or were set in the pose before.
        pose[track.field].driven |= 1u << track.number;
    }
    for (const StepTrack& track : In(steps, bound.steps)) {
        // The search starts at the second step, so the first also holds before its own phase. With
        // steps at 0.2 and 0.6, phase 0.1 gives the first and 0.6 already the second.
        const auto next = std::ranges::upper_bound(track.steps.begin() + 1, track.steps.end(), phase, {}, &Step::phase);
        pose[track.field] = {.stepped = std::prev(next)->value, .driven = 1};
    }
}

void Rig::Apply(const RigPose& pose, bool blended) {
    // What the one before drove is written too, so that a field let go returns to rest. Most fields are left alone
    // by most poses, and are then passed over without being read.
    for (int i = 0; i < fields.Count(); ++i) {
        // If the last pose drove bits 1 and 2 and this one drives bit 1, both are written, the
        // second from its rest. A settled pose drives what the last one did, so `lastDriven` needs
        // no update.
        const unsigned due = settled ? pose[i].driven : pose[i].driven | std::exchange(lastDriven[i], pose[i].driven);
        if (due) fields[i].Write(pose[i], due, values);
    }
    // `settled` holds for one `Apply`. After a blended pose, `poseAtRest` stays false and the next
    // `Rest` copies every field.
    settled = false;
    poseAtRest = !blended;
}

void Rig::MakeCalls(int clip, float from, float to, bool reverse, const Object& caller) const {
    const std::span<const Call> calls = In(this->calls, clips[clip].calls);
    const bool loop = clips[clip].loop;
    // When the clip went round, the calls ahead of `from` come before those at its beginning.
    const float start = from - std::floor(from);
    // From 0.9 to 1.3 on a loop, a call at 0.95 is made in the first round and one at 0.1, reached
    // at 1.1, in the second.
    for (const bool wrapped : {false, true}) {
        for (std::size_t i = 0; i < calls.size(); ++i) {
            // In reverse the phases are mirrored, so walking the list backwards keeps the calls in
            // the order in which they are reached, given that the clip lists them by time.
            const Call& call = calls[reverse ? calls.size() - 1 - i : i];
            const float phase = reverse ? 1 - call.phase : call.phase;
            // The caller is asked for each call, as an earlier one may have destroyed it.
            if ((phase < start) != wrapped || !Crosses(phase, from, to, loop) || !caller.IsAlive()) continue;
            Guarded(&caller, [&] { call.binding.Call({}); });
        }
    }
}

}  // namespace engine
