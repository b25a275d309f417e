/*
 * Keeps a count and a completed flag, and raises the event when a new count reaches the limit with
 * the flag unset.
 */
#include "scripting/relays/counter.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(Counter);

void Counter::Describe(engine::Type<Counter>& type) {
    type.Field("counterLimit", &Counter::counterLimit)
        .Field("counter", &Counter::counter)
        .Field("completed", &Counter::completed)
        .Field("onComplete", &Counter::onComplete)
        .Operation("Increment", &Counter::Increment)
        .Operation("Decrement", &Counter::Decrement)
        .Operation("SetCounter", &Counter::SetCounter)
        .Operation("Reset", &Counter::Reset);
}

void Counter::Decrement() {
    // Leaves the completed flag alone, so climbing back to the limit raises nothing.
    if (counter > 0) --counter;
}

void Counter::SetCounter(int count) {
    counter = count;
    // The flag is set before the event, so a listener that counts on does not raise it again.
    if (counter >= counterLimit && !std::exchange(completed, true)) onComplete();
}

void Counter::Reset() {
    counter = 0;
    completed = false;
}

}  // namespace Ruvek
