/*
 * Turns the movement of a node into sound. On each frame the travel since the last measure becomes
 * a speed, the speed a target between silence and full volume, and the volume moves towards that
 * target. Subclasses decide what counts as travel through TakeTravel.
 */
#include "scripting/audio/audio_source_motion.h"

#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "scripting/audio/audio.h"

namespace Ruvek {

void AudioSourceMotion::Describe(engine::Type<AudioSourceMotion>& type) {
    type.Field("fadeout", &AudioSourceMotion::fadeout)
        .Field("minSpeed", &AudioSourceMotion::minSpeed)
        .Field("maxSpeed", &AudioSourceMotion::maxSpeed)
        .Field("pitchAmount", &AudioSourceMotion::pitchAmount)
        .Field("audioSource", &AudioSourceMotion::audioSource);
}

void AudioSourceMotion::OnWake() {
    if (!audioSource) audioSource = Get<engine::SoundEmitter>();
}

void AudioSourceMotion::OnEnable() {
    // A jump made while disabled makes no sound.
    placementMeasured = GetNode().PlacementVersion();
    // Called only to renew the subclass's starting point; the distance itself is dropped.
    TakeTravel();
}

float AudioSourceMotion::Travel() {
    // An unchanged placement has gone nowhere: each measure gives 0 for it.
    const unsigned placement = GetNode().PlacementVersion();
    return std::exchange(placementMeasured, placement) == placement ? 0 : TakeTravel();
}

void AudioSourceMotion::OnFrame() {
    const float seconds = engine::Clock::Delta();
    // Measured before the test for a zero delta, so that a move made while the clock stands still
    // is not taken for a burst of speed later.
    const float travel = Travel();
    if (seconds == 0) return;

    const float target = engine::InverseLerp(minSpeed, maxSpeed, travel / seconds);
    // The product is the share of the gap to close: at 0.02 seconds and a fadeout of 10, a volume
    // of 0 with a target of 1 becomes 0.2.
    const float volume = engine::Lerp(audioSource->volume, target, seconds * fadeout);
    if (volume == audioSource->volume) return;
    audioSource->volume = volume;
    audioSource->pitch = engine::Lerp(1, volume, pitchAmount);
    Audio::CheckMuted(*audioSource);
}

}  // namespace Ruvek
