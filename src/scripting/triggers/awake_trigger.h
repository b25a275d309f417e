#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Lets a scene bind operations to its node's waking and to the moment before its first frame.
class AwakeTrigger : public engine::Component {
public:
    using OnCompleteEvent = engine::Event<>;

    static void Describe(engine::Type<AwakeTrigger>& type);

    OnCompleteEvent onAwake;
    OnCompleteEvent onStart;

private:
    void OnWake() override { onAwake(); }
    void OnStart() override { onStart(); }
};

}  // namespace Ruvek
