/*
 * Plays a list of clips one after another without end, in an order shuffled anew for each round. A
 * single routine drives it, held in `playLoop` so that it can be stopped.
 */
#include "scripting/audio/audio_play_multi_loop.h"

#include "core/utils/collections.h"
#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(AudioPlayMultiLoop);

void AudioPlayMultiLoop::Describe(engine::Type<AudioPlayMultiLoop>& type) {
    type.Field("audioClips", &AudioPlayMultiLoop::audioClips)
        .Field("playOnAwake", &AudioPlayMultiLoop::playOnAwake)
        .Operation("StartLoop", &AudioPlayMultiLoop::StartLoop)
        .Operation("StopLoop", &AudioPlayMultiLoop::StopLoop);
}

void AudioPlayMultiLoop::StartLoop() {
    // A second loop would share the index and the emitter with the first.
    if (!playLoop.IsRunning()) playLoop = StartRoutine(Loop());
}

void AudioPlayMultiLoop::StopLoop() {
    // The routine goes first, so that it can't start another clip after the emitter has stopped.
    StopRoutine(playLoop);
    if (audioSource) audioSource->Stop();
}

void AudioPlayMultiLoop::OnWake() {
    audioSource = Get<engine::SoundEmitter>();
}

void AudioPlayMultiLoop::OnStart() {
    if (playOnAwake) StartLoop();
}

engine::Routine AudioPlayMultiLoop::Loop() {
    while (true) {
        // After the last of three clips the index is 3, which begins a new round. Stopping keeps
        // the index, so a restart goes on with the next clip.
        if (!audioClips.HasIndex(lastListIndex)) {
            Randomizers::Shuffle(audioClips);
            lastListIndex = 0;
        }
        audioSource->SetClip(audioClips[lastListIndex++]);
        audioSource->Play();
        co_await engine::Seconds(audioSource->Clip()->Length());
    }
}

}  // namespace Ruvek
