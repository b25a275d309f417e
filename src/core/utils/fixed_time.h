#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Counts the physics steps since it was first asked.
class FixedTime : public engine::Component {
public:
    static void Describe(engine::Type<FixedTime>&) {}

    static FixedTime& Instance();
    static int frameCount() { return Instance().steps; }

    void OnWake() override;
    void OnPhysicsStep() override { ++steps; }

private:
    int steps = 0;
};

}  // namespace Ruvek
