/*
 * Gates a sound behind a threshold: Play tests each value it is given until one passes and starts
 * the node's emitter, after which m_WasPlayed blocks further starts.
 */
#include "scripting/audio/audio_play_on_value.h"

#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "scripting/audio/audio.h"

namespace Ruvek {

RUVEK_REGISTER(AudioPlayOnValue);

void AudioPlayOnValue::Describe(engine::Type<AudioPlayOnValue>& type) {
    type.Field("m_Value", &AudioPlayOnValue::m_Value)
        .Field("m_Behaviour", &AudioPlayOnValue::m_Behaviour)
        .Operation("Play", &AudioPlayOnValue::Play)
        .Operation("Stop", &AudioPlayOnValue::Stop);
}

void AudioPlayOnValue::Play(float value) {
    // Both comparisons are strict, so a value equal to m_Value starts nothing: with
    // PLAY_MORE_THAN_VALUE and 5, a 5 is refused and 5.1 plays.
    const bool beyond = m_Behaviour == Behaviour::PLAY_MORE_THAN_VALUE ? value > m_Value : value < m_Value;
    if (m_WasPlayed || !beyond) return;
    engine::Log::Info("Play audio {} on value {}", Name(), value);
    Get<engine::SoundEmitter>()->Play();
    m_WasPlayed = true;
}

// Leaves m_WasPlayed as it is, so a stopped sound cannot be started again through Play.
void AudioPlayOnValue::Stop() {
    Get<engine::SoundEmitter>()->Stop();
}

void AudioPlayOnValue::OnWake() {
    Audio::PlaceInDepth(GetNode());
}

}  // namespace Ruvek
