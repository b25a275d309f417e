/*
 * Plays a signal pattern and judges taps against the same list of gaps, with two clocks that do
 * not know of each other. The Signals routine loops through flashes and sounds, while
 * `timeCounter` starts at the player's first tap and is advanced by OnFrame. The player may
 * therefore begin at any moment, not just on a signal. Tap accepts or rejects a press, OnFrame
 * fails an attempt that waits too long, and either failure leaves the signals playing for another
 * try.
 */
#include "scripting/setpieces/ocean/rhythmic_puzzle.h"

#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(RhythmicPuzzle);

void RhythmicPuzzle::Describe(engine::Type<RhythmicPuzzle>& type) {
    type.Field("signalMarker", &RhythmicPuzzle::signalMarker)
        .Field("signalGaps", &RhythmicPuzzle::signalGaps)
        .Field("gapBetweenSignals", &RhythmicPuzzle::gapBetweenSignals)
        .Field("signalShotDuration", &RhythmicPuzzle::signalShotDuration)
        .Field("tolerance", &RhythmicPuzzle::tolerance)
        .Field("activateOnAwake", &RhythmicPuzzle::activateOnAwake)
        .Field("audioSource", &RhythmicPuzzle::audioSource)
        .Field("completed", &RhythmicPuzzle::completed)
        .Field("timeCounter", &RhythmicPuzzle::timeCounter)
        .Field("started", &RhythmicPuzzle::started)
        .Field("inputCounter", &RhythmicPuzzle::inputCounter)
        .Field("onComplete", &RhythmicPuzzle::onComplete)
        .Field("onFailed", &RhythmicPuzzle::onFailed)
        .Field("onPressed", &RhythmicPuzzle::onPressed)
        .Operation("Activate", &RhythmicPuzzle::Activate)
        .Operation("Deactivate", &RhythmicPuzzle::Deactivate)
        .Operation("Signals", &RhythmicPuzzle::Signals);
}

void RhythmicPuzzle::SetColliderEnabled(bool on) {
    if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(on);
}

void RhythmicPuzzle::OnWake() {
    // Everything is switched off before Activate may switch it on; the other way round, the
    // collider would end up disabled and take no taps.
    SetColliderEnabled(false);
    if (signalMarker) signalMarker->SetActive(false);
    if (activateOnAwake) Activate();
}

void RhythmicPuzzle::Activate() {
    SetColliderEnabled(true);
    // Stopping first makes a repeated call start the pattern over, with no second routine beside
    // the first.
    StopRoutine("Signals");
    StartRoutine("Signals");
}

void RhythmicPuzzle::Deactivate() {
    SetColliderEnabled(false);
    StopRoutine("Signals");
}

engine::Routine RhythmicPuzzle::Signals() {
    for (int signal = 0;; ++signal) {
        if (signalMarker) signalMarker->SetActive(true);
        if (audioSource) audioSource->Play();
        co_await engine::Seconds(signalShotDuration);
        if (signalMarker) signalMarker->SetActive(false);
        if (signal < signalGaps.Count()) {
            // The flash has already used up part of the gap. With a gap of 0.5 and a flash of 0.1
            // the wait is 0.4, so signals start 0.5 seconds apart.
            co_await engine::Seconds(signalGaps[signal] - signalShotDuration);
        } else {
            co_await engine::Seconds(gapBetweenSignals);
            // The loop's increment turns this into 0, the first signal. Two gaps thus give three
            // signals, 0, 1 and 2, before the round repeats.
            signal = -1;
        }
    }
}

void RhythmicPuzzle::OnPointerDown(const engine::Pointer& /*pointer*/) {
    Tap();
}

void RhythmicPuzzle::Tap() {
    if (completed) return;
    onPressed();
    if (!started) {
        // The first tap only sets the zero point, so it cannot be early or late.
        inputCounter = 0;
        timeCounter = 0;
        started = true;
        return;
    }
    const float gap = signalGaps[inputCounter];
    if (timeCounter > gap - tolerance && timeCounter < gap + tolerance) {
        // Subtracting the gap, not zeroing, keeps the error of this tap out of the next one. With
        // gaps of 0.5 and a tolerance of 0.1, a tap at 0.45 leaves -0.05, and the next beat still
        // falls 1.0 second after the first tap.
        timeCounter -= gap;
        if (++inputCounter >= signalGaps.Count()) Complete();
    } else {
        Fail();
        engine::Log::Info("f1");
    }
}

void RhythmicPuzzle::OnFrame() {
    if (!started) return;
    timeCounter += engine::Clock::Delta();
    // Ends the attempt without a tap once the window has passed: for a gap of 0.5 and a tolerance
    // of 0.1, after 0.6 seconds.
    if (timeCounter > signalGaps[inputCounter] + tolerance) {
        engine::Log::Info("f0");
        Fail();
    }
}

void RhythmicPuzzle::Fail() {
    // The next tap opens a new attempt and resets both counters; the tap that failed does not
    // count as its first.
    started = false;
    engine::Log::Info("rhytm failed");
    onFailed();
}

void RhythmicPuzzle::Complete() {
    started = false;
    completed = true;
    engine::Log::Info("rhytm completed");
    Deactivate();
    // Deactivate may stop the routine in the middle of a flash, which would leave the marker lit.
    if (signalMarker) signalMarker->SetActive(false);
    onComplete();
}

}  // namespace Ruvek
