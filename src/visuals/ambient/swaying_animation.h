#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Rocks its node between two local angles.
class SwayingAnimation : public engine::Component {
public:
    static void Describe(engine::Type<SwayingAnimation>& type);

    void OnWake() override;
    void OnFrame() override;

    float minAngle = 0;
    float maxAngle = 0;
    /// Radians of the swing's cycle a second.
    float speed = 1;
    bool randomOffset = true;
    /// The phase: given in whole cycles, and in radians once awake.
    float offset = 0;
};

}  // namespace Ruvek
