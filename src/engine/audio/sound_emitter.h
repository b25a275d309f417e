#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_spot.h"
#include "engine/scene/component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it, in real time whatever the time scale. It plays only while it
/// is live: disabling it stops everything.
class SoundEmitter : public Component {
public:
    static void Describe(Type<SoundEmitter>& type);

    const Ref<SoundClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Ref<SoundClip> newClip);

    /// Plays the clip from its start, or from where it was paused. Does nothing without a clip.
    void Play();
    /// Plays `sound`, if there is one, once and beside whatever else is playing.
    void PlayOnce(Ref<SoundClip> sound);
    void Pause();
    void Resume() { paused = false; }
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip is running, heard or not.
    bool IsPlaying() const { return playback && !playback->HasEnded() && !paused; }

    /// For `Sounds`: sounds the next `seconds` on all emitters.
    static void AdvanceAll(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void CheckContent() override;

    /// From 0 to 1.
    float volume = 1;
    /// The speed: 2 is an octave up, and 0 holds the sound still.
    float pitch = 1;
    /// Read by `Play`.
    bool loop = false;
    bool playOnEnable = false;
    /// A group of the mixer; empty for its first.
    std::string group;
    /// 0 is heard the same everywhere; 1 comes from the node's side and fades between the two distances.
    float spatialBlend = 0;
    float nearDistance = SoundSpot::kNearDistance;
    float farDistance = SoundSpot::kFarDistance;

private:
    void Advance(float seconds);
    bool HasSomethingToPlay() const { return playback || !oneShots.empty(); }
    /// Lists it for `AdvanceAll`, among the others in the order in which they were enabled.
    void StartSounding();

    // Most emitters are silent most of the time, so a frame visits only those that were given something to play.
    inline static Static<List<Ref<SoundEmitter>>> sounding;
    inline static Static<unsigned> enablings;

    Ref<SoundClip> clip;
    std::optional<Playback> playback;
    std::vector<Playback> oneShots;
    unsigned enabledAs = 0;
    bool paused = false;
    bool listed = false;
};

}  // namespace engine
