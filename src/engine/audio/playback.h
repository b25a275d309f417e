#pragma once

#include <optional>

#include "engine/audio/openal/voice.h"
#include "engine/base/ref.h"

namespace engine {

class SoundClip;

/// One playing of a clip. It keeps time by the engine's clock, so the game runs the same with and without a sound
/// device, and it holds a voice on the device only while it can be heard.
class Playback {
public:
    Playback(Ref<SoundClip> clip, bool loop);

    /// Sounds the next `seconds` of real time.
    void Advance(const VoiceSettings& settings, float seconds);

    bool HasEnded() const { return ended; }
    /// Ended, and the device, which lags a little, has played it out too.
    bool IsSpent() const { return ended && (!voice || !voice->IsSounding()); }

private:
    Ref<SoundClip> clip;
    bool loop;
    double position = 0;
    bool ended = false;
    std::optional<Voice> voice;
};

}  // namespace engine
