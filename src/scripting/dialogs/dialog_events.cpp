/*
 * Looks up an event by its name in a list and fires it, reporting to the caller whether the name
 * was found.
 */
#include "scripting/dialogs/dialog_events.h"

#include <algorithm>

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(DialogEvents);

void DialogEvents::DialogEvent::Describe(engine::Type<DialogEvent>& type) {
    type.Field("eventName", &DialogEvent::eventName).Field("events", &DialogEvent::events);
}

void DialogEvents::Describe(engine::Type<DialogEvents>& type) {
    type.Field("m_Events", &DialogEvents::m_Events).Operation("callEvent", &DialogEvents::callEvent);
}

bool DialogEvents::callEvent(const std::string& eventName) {
    // The comparison is case-sensitive, and of entries with the same name only the first is
    // reached.
    const auto entry = std::ranges::find(m_Events, eventName, &DialogEvent::eventName);
    if (entry == m_Events.end()) return false;
    entry->events();
    // Says only that the name exists, not that anything listened.
    return true;
}

}  // namespace Ruvek
