/*
 * Plays named clips through a stack of cross-fades, with a queue for those that wait. Clips are
 * bound to the rig on first use, and from then on the queue and the playheads refer to them by
 * index in `entries`, which never shrinks. A frame starts a queued clip if one is due, moves the
 * playheads, makes the calls passed on the way and then poses the subtree.
 */
#include "engine/animation/clip_player.h"

#include "engine/base/log.h"
#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(ClipPlayer);

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
    type.Base<AnimationDriver>()
        .Field("clips", &ClipPlayer::clips)
        .Operation("FadeTo", &ClipPlayer::FadeTo)
        .Operation("Queue", &ClipPlayer::Queue)
        .Operation("SetClipSpeed", &ClipPlayer::SetClipSpeed);
}

void ClipPlayer::FadeTo(std::string_view name, float seconds) {
    const std::optional<int> entry = Find(name);
    if (!entry) return;
    queue.clear();
    // A clip that does not loop and has reached progress 1 counts as over, so asking for it again
    // restarts it.
    const bool running = CurrentClip() == name && (entries[*entry].clip->loop || playing.Top().progress < 1);
    if (!running) playing.Push(*entry, 0, seconds);
}

void ClipPlayer::Queue(std::string_view name, float seconds) {
    if (const std::optional<int> entry = Find(name)) queue.push_back({*entry, seconds});
}

void ClipPlayer::SetClipSpeed(std::string_view name, float factor) {
    if (const std::optional<int> entry = Find(name)) entries[*entry].speed = factor;
}

std::string_view ClipPlayer::CurrentClip() const {
    return playing.IsEmpty() ? std::string_view() : entries[playing.Top().index].name;
}

void ClipPlayer::CheckContent() {
    Prepare();
}

// Speeds given by `SetClipSpeed` live in `entries` and so outlast this.
void ClipPlayer::OnDeactivated() {
    queue.clear();
    playing.Clear();
}

void ClipPlayer::Advance(float seconds) {
    // Progress is not wrapped, so a looping clip also makes way once its first pass is over.
    if (!queue.empty() && (playing.IsEmpty() || playing.Top().progress >= 1)) {
        playing.Push(queue.front().entry, 0, queue.front().fadeSeconds);
        queue.RemoveAt(0);
    }
    if (playing.IsEmpty()) return;

    const float before = playing.Top().progress;
    playing.Advance(seconds, [&](int index) {
        const Entry& entry = entries[index];
        // A 2 second clip at speed 4 passes in 0.5 seconds. At speed 0 or below the pass is
        // endless, which holds the clip where it is.
        return entry.speed > 0 ? entry.length / entry.speed : kInfinity;
    });
    // Calls come from the newest clip alone; those fading out stay silent. A call may end the
    // player's life, hence the test before posing.
    rig.MakeCalls(entries[playing.Top().index].bound, before, playing.Top().progress, false, *this);
    if (!IsLive()) return;

    rig.Rest(pose);
    const bool blended = playing.Mix(pose, [&](const FadeStack::Playhead& playhead, RigPose& target) {
        rig.Sample(entries[playhead.index].bound, playhead.progress, false, target);
    });
    rig.Apply(pose, blended);
}

void ClipPlayer::Prepare() {
    if (!entries.empty()) return;
    for (const auto& [name, clip] : clips) entries.push_back({name, clip, rig.Bind(GetNode(), *clip), clip->Length()});
    // Follows the binding of all clips, since that is what gives the rig its fields.
    playing.Reserve(rig.FieldCount());
}

std::optional<int> ClipPlayer::Find(std::string_view name) {
    Prepare();
    const auto found = std::ranges::find(entries, name, &Entry::name);
    if (found != entries.end()) return static_cast<int>(found - entries.begin());
    Log::Error("{}: no clip is named \"{}\"", Label(), name);
    return std::nullopt;
}

}  // namespace engine
