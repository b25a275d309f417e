/*
 * Plays a list of events as a coroutine. Trigger ends the current run and starts Run, which awaits
 * RunStep for each filled entry in turn; RunStep waits, holds while paused, fires, then lets a
 * frame pass. `lastCoroutine` holds the handle of the latest run, which is how Deactivate can stop
 * it.
 */
#include "scripting/sequences/events_trigger.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(EventsTrigger);

void EventsTriggerItem::Describe(engine::Type<EventsTriggerItem>& type) {
    type.Field("delay", &EventsTriggerItem::delay)
        .Field("waitForEndOfFrame", &EventsTriggerItem::waitForEndOfFrame)
        .Field("onTrigger", &EventsTriggerItem::onTrigger);
}

void EventsTrigger::Describe(engine::Type<EventsTrigger>& type) {
    type.Field("triggerOnAwake", &EventsTrigger::triggerOnAwake)
        .Field("loop", &EventsTrigger::loop)
        .Field("events", &EventsTrigger::events)
        .Operation("Trigger", &EventsTrigger::Trigger)
        .Operation("Deactivate", &EventsTrigger::Deactivate)
        .Operation("Pause", &EventsTrigger::Pause);
}

void EventsTrigger::OnFrame() {
    if (!std::exchange(m_Awaked, true) && triggerOnAwake) Trigger();
    // Only the first frame has anything to do.
    Rest(engine::Hook::Frame);
}

void EventsTrigger::Trigger() {
    Deactivate();
    lastCoroutine = StartRoutine(Run());
}

void EventsTrigger::Deactivate() {
    StopRoutine(lastCoroutine);
}

engine::Routine EventsTrigger::Run() {
    do {
        bool waited = false;
        for (int i = 0; i < events.Count(); ++i) {
            if (!events[i]) continue;
            // Must be set before the call: RunStep takes the step by value, and its copy reads the
            // pause through this reference.
            events[i]->parentEventTrigger = this;
            co_await RunStep(*events[i]);
            waited = true;
        }
        // A loop without steps must still let the frame end.
        if (!waited) co_await engine::NextFrame();
    } while (loop);
}

// Working on a copy means that a change to the list during the wait does not affect this step.
engine::Routine EventsTrigger::RunStep(EventsTriggerItem step) {
    if (step.waitForEndOfFrame) {
        co_await engine::EndOfFrame();
    } else if (step.delay > 0) {
        co_await engine::Seconds(step.delay);
    }
    while (step.parentEventTrigger->isPaused) co_await engine::EndOfFrame();
    step.Trigger();
    co_await engine::NextFrame();
}

}  // namespace Ruvek
