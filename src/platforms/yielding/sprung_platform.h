#pragma once

#include "platforms/core_platform.h"

namespace Ruvek {

/// The base of the platforms that ride on a level line and dip when somebody lands on them.
class SprungPlatform : public CorePlatform {
public:
    static void Describe(engine::Type<SprungPlatform>& type);

    float bounceResistance = 1;
    float bounceElasticity = 0.9f;

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnCharacterEnter(RVKCharacterController& character);
    /// Keeps neighbours from bobbing in step.
    void ShufflePhase();
    /// Runs the spring for one physics step, and returns how far the platform is to rise in it.
    float StepSpring(const engine::Node& level, bool bobbing);

private:
    float idleElapsedTime = 0;
    float platformBouncePosition = 0;
    float bounceVelocity = 0;
};

}  // namespace Ruvek
