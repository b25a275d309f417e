/*
 * Measures real time from the moment of enabling and, once `duration` has passed, runs the
 * callback and destroys the whole node.
 */
#include "scripting/sequences/time_out.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(TimeOut);

void TimeOut::Describe(engine::Type<TimeOut>& type) {
    type.Field("duration", &TimeOut::duration);
}

engine::Ref<TimeOut> TimeOut::SetTimeOut(std::function<void()> onTimeOut, float duration) {
    const auto timeOut = engine::Node::Create("TimeOut")->Add<TimeOut>();
    // OnEnable reads neither field, so both can be filled in after `Add`.
    timeOut->onTimeOut = std::move(onTimeOut);
    timeOut->duration = duration;
    return timeOut;
}

void TimeOut::OnEnable() {
    lastRealtime = engine::Clock::RealNow();
}

void TimeOut::OnFrame() {
    // Enabled at 3 with a duration of 10, it fires in the first frame at 13 or later.
    if (engine::Clock::RealNow() - lastRealtime < duration) return;
    if (onTimeOut) engine::Guarded(this, onTimeOut);
    GetNode().SetActive(false);
    engine::Destroy(GetNode());
}

}  // namespace Ruvek
