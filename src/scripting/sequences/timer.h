#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Raises an event once, some seconds of game time after it was started.
class Timer : public engine::Component {
public:
    static void Describe(engine::Type<Timer>& type);

    /// Starting a running timer starts it over.
    void startTimer();
    void Reset() { endTime = 0; }
    /// Counts from the next start on.
    void SetTime(float newSeconds) { seconds = newSeconds; }

    void OnFrame() override;

    float seconds = 1;
    engine::Event<> onComplete;

private:
    float endTime = 0;  // Not running unless above 0.
};

}  // namespace Ruvek
