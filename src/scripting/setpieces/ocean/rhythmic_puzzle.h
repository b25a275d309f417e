#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/handlers.h"

namespace engine {
class SoundEmitter;
}  // namespace engine

namespace Ruvek {

/// Plays a rhythm of flashes and sounds over and over, and asks for it to be tapped back on its collider. The first
/// tap of an attempt is free; each later one must land within `tolerance` of its beat, counted from an ideal grid so
/// that small errors do not add up.
class RhythmicPuzzle : public engine::Component, public engine::PressHandler {
public:
    static void Describe(engine::Type<RhythmicPuzzle>& type);

    void Activate();
    /// Stops the signals; an attempt under way still runs out.
    void Deactivate();

    void OnWake() override;
    void OnFrame() override;
    void OnPointerDown(const engine::Pointer& pointer) override;

    engine::Ref<engine::Node> signalMarker;
    /// Seconds from one signal's start to the next; one fewer than the signals.
    engine::List<float> signalGaps;
    /// From the end of the last signal to the next round.
    float gapBetweenSignals = 2;
    float signalShotDuration = 0.1f;
    float tolerance = 0.1f;
    bool activateOnAwake = true;
    engine::Ref<engine::SoundEmitter> audioSource;
    bool completed = false;
    /// Seconds since the ideal beat of the last accepted tap.
    float timeCounter = 0;
    bool started = false;
    /// The gap that the next tap closes.
    int inputCounter = 0;
    engine::Event<> onComplete;
    engine::Event<> onFailed;
    engine::Event<> onPressed;

private:
    engine::Routine Signals();
    void Tap();
    void Fail();
    void Complete();
    void SetColliderEnabled(bool on);
};

}  // namespace Ruvek
