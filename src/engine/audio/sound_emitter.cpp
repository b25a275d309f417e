/*
 * Turns an emitter's settings into gain, pitch and pan for its clip and one-shots. `Play` and
 * `PlayOnce` put the emitter on the shared `sounding` list, which `AdvanceAll` walks once a frame,
 * dropping those with nothing left to play. The `listed` flag mirrors membership of that list and
 * must change with it.
 */
#include "engine/audio/sound_emitter.h"

#include "engine/audio/sound_mixer.h"
#include "engine/audio/sounds.h"
#include "engine/content/type.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 4;

}  // namespace

RUVEK_REGISTER(SoundEmitter);

void SoundEmitter::Describe(Type<SoundEmitter>& type) {
    type.Property("clip", &SoundEmitter::Clip, &SoundEmitter::SetClip)
        .Field("volume", &SoundEmitter::volume)
        .Field("pitch", &SoundEmitter::pitch)
        .Field("loop", &SoundEmitter::loop)
        .Field("playOnEnable", &SoundEmitter::playOnEnable)
        .Field("group", &SoundEmitter::group)
        .Field("spatialBlend", &SoundEmitter::spatialBlend)
        .Field("nearDistance", &SoundEmitter::nearDistance)
        .Field("farDistance", &SoundEmitter::farDistance)
        .Operation("Play", &SoundEmitter::Play)
        .Operation("PlayOnce", &SoundEmitter::PlayOnce)
        .Operation("Pause", &SoundEmitter::Pause)
        .Operation("Resume", &SoundEmitter::Resume)
        .Operation("Stop", &SoundEmitter::Stop)
        .Order(kEngineOrder);
}

void SoundEmitter::SetClip(Ref<SoundClip> newClip) {
    // Setting the same clip again lets it play on.
    if (newClip != clip) playback.reset();
    clip = newClip;
}

void SoundEmitter::Play() {
    if (!IsLive() || !clip) return;
    // Only a paused playback that has not ended is kept and goes on from its position; in any
    // other case the clip starts over, with `loop` as it is now.
    if (!paused || !playback || playback->HasEnded()) playback.emplace(clip, loop);
    paused = false;
    StartSounding();
}

void SoundEmitter::PlayOnce(Ref<SoundClip> sound) {
    if (!IsLive() || !sound) return;
    // A one-shot never loops, but shares the emitter's pitch and pause: added while paused, it
    // waits for `Resume`.
    oneShots.emplace_back(sound, false);
    StartSounding();
}

void SoundEmitter::Pause() {
    paused = true;
}

void SoundEmitter::Stop() {
    playback.reset();
    oneShots.clear();
    paused = false;
}

void SoundEmitter::OnEnable() {
    // Must come before `Play`, which sorts the emitter into the list by this number.
    enabledAs = ++*enablings;
    if (playOnEnable) Play();
}

void SoundEmitter::OnDisable() {
    // Enabled again, it takes its place after the others.
    if (std::exchange(listed, false)) sounding->Remove(this);
    Stop();
}

void SoundEmitter::StartSounding() {
    if (std::exchange(listed, true)) return;
    List<Ref<SoundEmitter>>& list = *sounding;
    // Searches from the back: number 3 joining 1, 2, 5 steps over 5 and lands before it.
    auto place = list.end();
    while (place != list.begin() && (*std::prev(place))->enabledAs > enabledAs) --place;
    list.insert(place, this);
}

void SoundEmitter::CheckContent() {
    // Called for its throw when the mixer lacks the group.
    Sounds::Mixer()->FindGroup(group);
}

void SoundEmitter::AdvanceAll(float seconds) {
    List<Ref<SoundEmitter>>& list = *sounding;
    for (const Ref<SoundEmitter>& emitter : list) {
        if (!emitter || !emitter->HasSomethingToPlay()) continue;
        try {
            emitter->Advance(seconds);
        } catch (const std::exception& failure) {
            // Stopped, or the same error would come every frame.
            emitter->Stop();
            ReportFailure(emitter.Get(), failure);
        }
    }
    // Erased only after the loop above, whose iterators it would invalidate. Clearing `listed`
    // lets a later `Play` list the emitter again.
    std::erase_if(list, [](const Ref<SoundEmitter>& emitter) {
        if (emitter && emitter->HasSomethingToPlay()) return false;
        if (emitter) emitter->listed = false;
        return true;
    });
}

void SoundEmitter::Advance(float seconds) {
    VoiceSettings settings = SoundSpot{GetNode().Position2D(), spatialBlend, nearDistance, farDistance}.Heard(group);
    settings.gain *= Clamp01(volume);
    // Pitch 0 makes `Playback` drop its voice and hold its position, which is how a pause works.
    // The negated test also turns NaN into 0.
    settings.pitch = paused || !(pitch > 0) ? 0 : std::min(pitch, kHighestPitch);

    if (playback) playback->Advance(settings, seconds);
    if (playback && playback->IsSpent()) playback.reset();
    for (Playback& oneShot : oneShots) oneShot.Advance(settings, seconds);
    std::erase_if(oneShots, std::mem_fn(&Playback::IsSpent));
}

}  // namespace engine
