/*
 * Puts the clip with the given index on the node's emitter and plays it from there. On waking, the
 * node is moved to the depth shared by sound cues.
 */
#include "scripting/audio/audio_play_direct_different.h"

#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "scripting/audio/audio.h"

namespace Ruvek {

RUVEK_REGISTER(AudioPlayDirectDifferent);

void AudioPlayDirectDifferent::Describe(engine::Type<AudioPlayDirectDifferent>& type) {
    type.Field("m_AudioClips", &AudioPlayDirectDifferent::m_AudioClips)
        .Operation("Play", &AudioPlayDirectDifferent::Play)
        .Operation("Stop", &AudioPlayDirectDifferent::Stop);
}

void AudioPlayDirectDifferent::Play(int index) {
    engine::Log::Info("Play audio {}", Name());
    engine::SoundEmitter& source = *Get<engine::SoundEmitter>();
    // The index must lie within the list: with three clips, 0 to 2.
    source.SetClip(m_AudioClips[index]);
    // Ends whatever is still sounding, so that each call begins anew.
    source.Stop();
    source.Play();
}

void AudioPlayDirectDifferent::Stop() {
    Get<engine::SoundEmitter>()->Stop();
}

void AudioPlayDirectDifferent::OnWake() {
    Audio::PlaceInDepth(GetNode());
}

}  // namespace Ruvek
