#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class CorePlatform;

/// For a platform that tips toward its riders and rights itself when they have gone. Angles are in degrees.
class TiltRule {
public:
    static void Describe(engine::Type<TiltRule>& type);

    float maxTiltSpeed = 10;
    float characterTiltForce = 10;
    float tiltSpeed = 0;
    /// The share of `tiltSpeed` that is left after a second.
    float tiltDecelerationrate = 0.135f;
    /// Where, on the body, a rider is in balance.
    engine::Vec2 tiltRotationOffset;
    /// Switches both limits on.
    bool limitMinAngle = false;
    float minAngle = 0;
    float maxAngle = 0;
    /// The share of its tilt that it loses in each step, from `delay` seconds after the last rider left.
    float returnSpeed = 0.05f;
    float delay = 0.6f;

protected:
    /// Requests this step's rotation.
    void Tilt(CorePlatform& platform);

private:
    void WeighRiders(CorePlatform& platform);

    float lastStanding = 0;
};

}  // namespace Ruvek
