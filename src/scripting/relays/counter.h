#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Raises an event when it has been counted up to its limit, once until it is reset.
class Counter : public engine::Component {
public:
    static void Describe(engine::Type<Counter>& type);

    void Increment() { SetCounter(counter + 1); }
    void Decrement();
    void SetCounter(int count);
    void Reset();

    int counterLimit = 3;
    int counter = 0;
    bool completed = false;
    engine::Event<> onComplete;
};

}  // namespace Ruvek
