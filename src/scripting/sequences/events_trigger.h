#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Ruvek {

class EventsTrigger;

/// One step of an `EventsTrigger`: a wait, then an event.
struct EventsTriggerItem {
    static void Describe(engine::Type<EventsTriggerItem>& type);

    /// Fires at once, whatever the wait and the pause.
    void Trigger() const { onTrigger(); }

    float delay = 0;
    /// Waits for the end of the frame in place of `delay`.
    bool waitForEndOfFrame = false;
    engine::Ref<EventsTrigger> parentEventTrigger;
    engine::Event<> onTrigger;
};

/// Fires a list of events one after another, each after its own wait and at least a frame after the last.
class EventsTrigger : public engine::Component {
public:
    static void Describe(engine::Type<EventsTrigger>& type);

    /// Starts from the first step, also in the middle of a run.
    void Trigger();
    void Deactivate();
    /// A pause holds a step once its wait is over; it does not lengthen the wait.
    void Pause(bool pause) { isPaused = pause; }

    void OnFrame() override;

    /// Starts a run in the component's first frame.
    bool triggerOnAwake = false;
    bool loop = false;
    bool isPaused = false;
    engine::List<std::optional<EventsTriggerItem>> events;

private:
    engine::Routine Run();
    engine::Routine RunStep(EventsTriggerItem step);

    engine::RoutineHandle lastCoroutine;
    bool m_Awaked = false;
};

}  // namespace Ruvek
