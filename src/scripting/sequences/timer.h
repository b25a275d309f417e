#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Raises an event once, some seconds of game time after it was started.
class Timer : public engine::Component {
public:
    static void Describe(engine::Type<Timer>& type);

    /// Starting a running timer starts it over.
    void startTimer();
    void Reset() { m_EndTime = 0; }
    /// Counts from the next start on.
    void SetTime(float seconds) { m_Seconds = seconds; }

    void OnFrame() override;

    float m_Seconds = 1;
    engine::Event<> onComplete;

private:
    float m_EndTime = 0;  // Not running unless above 0.
};

}  // namespace Ruvek
