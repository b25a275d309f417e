/*
 * Keeps one ambience current and moves the volume between it and the one before. `OnWake` makes
 * the node's own emitter the current one, and `OnStart` fades it in. After that first fade, each
 * switch swaps the sources and starts a new `Fade`, which raises one while lowering the other.
 */
#include "scripting/audio/audio_ambient_controller.h"

#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "scripting/audio/audio.h"

namespace Ruvek {
namespace {

/// A local ambience may have gone with its part of the level.
void SetVolume(const engine::Ref<engine::SoundEmitter>& source, float volume) {
    if (!source) return;
    source->volume = volume;
    Audio::CheckMuted(*source);
}

}  // namespace

RUVEK_REGISTER(AudioAmbientController);

void AudioAmbientController::Describe(engine::Type<AudioAmbientController>& type) {
    type.Field("fadeoutCurve", &AudioAmbientController::fadeoutCurve)
        .Field("crossFadeDuration", &AudioAmbientController::crossFadeDuration)
        .Operation("ActivateCustomAmbient",
                   engine::Overload<engine::SoundEmitter&>(&AudioAmbientController::ActivateCustomAmbient))
        .Operation("DeactivateToDefaultAmbient",
                   engine::Overload<>(&AudioAmbientController::DeactivateToDefaultAmbient));
}

void AudioAmbientController::ActivateCustomAmbient(engine::SoundEmitter& source) {
    ActivateCustomAmbient(source, fadeoutCurve, crossFadeDuration);
}

void AudioAmbientController::ActivateCustomAmbient(engine::SoundEmitter& source, const engine::Curve& curve,
                                                   float duration) {
    // Asking again for the current ambience leaves a running fade alone.
    if (actualAudioSource == &source) return;
    const engine::Ref<engine::SoundEmitter> displaced = std::exchange(actualAudioSource, source);
    // A source that no fade drives any more would play on at the volume it has reached.
    if (!fadeInCompleted) return SetVolume(displaced, 0);
    // A third ambience during a cross-fade silences the one that was fading out. If that is the
    // very one asked for, it is spared, as it is about to rise again.
    if (oldAudioSource != actualAudioSource) SetVolume(oldAudioSource, 0);

    oldAudioSource = displaced;
    // Two fades at once would both advance `normalVolume` and set the same sources.
    StopRoutines();
    StartRoutine(Fade(curve, duration));
}

void AudioAmbientController::DeactivateToDefaultAmbient() {
    ActivateCustomAmbient(*defaultAudioSource);
}

void AudioAmbientController::DeactivateToDefaultAmbient(const engine::Curve& curve, float duration) {
    ActivateCustomAmbient(*defaultAudioSource, curve, duration);
}

void AudioAmbientController::OnWake() {
    if (instance()) {
        engine::Log::Warning("AudioAmbientController is singleton!!!");
        GetNode().SetActive(false);
        // A second controller leaves before `_instance` is set, so the first stays in charge.
        return engine::Destroy(GetNode());
    }
    _instance = this;
    actualAudioSource = defaultAudioSource = Get<engine::SoundEmitter>();
}

void AudioAmbientController::OnStart() {
    StartRoutine(Fade(fadeoutCurve, crossFadeDuration));
}

// The curve is a copy because the routine runs on after its caller has returned.
engine::Routine AudioAmbientController::Fade(engine::Curve curve, float duration) {
    normalVolume = 0;
    while (true) {
        // With a duration of 2 seconds, a frame of 0.5 adds 0.25. A duration of 0 finishes in the
        // first pass.
        normalVolume = duration > 0 ? std::min(normalVolume + engine::Clock::Delta() / duration, 1.f) : 1;
        // The end is 1 whatever the curve gives there, so the old source reaches exactly 0 and
        // `CheckMuted` pauses it.
        const float volume = normalVolume < 1 ? curve.At(normalVolume) : 1;
        SetVolume(actualAudioSource, volume);
        SetVolume(oldAudioSource, 1 - volume);
        if (normalVolume == 1) break;
        co_await engine::EndOfFrame();
    }
    fadeInCompleted = true;
}

}  // namespace Ruvek
