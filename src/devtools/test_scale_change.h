#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Shrinks and grows its node for ever. The bounds are those of the scale's z.
class TestScaleChange : public engine::Component {
public:
    static void Describe(engine::Type<TestScaleChange>& type);

    void OnPhysicsStep() override;

    float maxScale = 0;
    float minScale = 0;
    /// For each physics step.
    float scaleStep = 0;
    // Scenes may set these two, to no effect.
    float timeout = 0;
    bool turn = false;

private:
    bool scaleUp = false;
};

}  // namespace Ruvek
