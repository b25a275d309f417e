/*
 * Stores the end of the wait as a moment on the game clock; OnFrame compares against it, rests
 * while nothing runs, and is woken by startTimer.
 */
#include "scripting/sequences/timer.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(Timer);

void Timer::Describe(engine::Type<Timer>& type) {
    type.Field("m_Seconds", &Timer::m_Seconds)
        .Field("onComplete", &Timer::onComplete)
        .Operation("startTimer", &Timer::startTimer)
        .Operation("Reset", &Timer::Reset)
        .Operation("SetTime", &Timer::SetTime);
}

void Timer::startTimer() {
    m_EndTime = engine::Clock::Now() + m_Seconds;
    Wake(engine::Hook::Frame);
}

void Timer::OnFrame() {
    // Only a start gives a stopped timer anything to do.
    if (m_EndTime <= 0) return Rest(engine::Hook::Frame);
    if (m_EndTime >= engine::Clock::Now()) return;
    // Cleared before the event, so a listener can call startTimer and keep its new end time.
    Reset();
    onComplete();
}

}  // namespace Ruvek
