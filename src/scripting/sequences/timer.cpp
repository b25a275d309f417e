#include "scripting/sequences/timer.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(Timer);

void Timer::Describe(engine::Type<Timer>& type) {
    type.Field("seconds", &Timer::seconds)
        .Field("onComplete", &Timer::onComplete)
        .Operation("startTimer", &Timer::startTimer)
        .Operation("Reset", &Timer::Reset)
        .Operation("SetTime", &Timer::SetTime);
}

void Timer::startTimer() {
    endTime = engine::Clock::Now() + seconds;
}

void Timer::OnFrame() {
    if (endTime <= 0 || endTime >= engine::Clock::Now()) return;
    Reset();
    onComplete();
}

}  // namespace Ruvek
