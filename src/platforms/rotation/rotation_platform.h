#pragma once

#include "platforms/rotation/rotating_abstract.h"

namespace Ruvek {

class CorePlatform;

/// Turns a platform and its riders, every physics step.
class RotationPlatform : public RotatingAbstract {
public:
    static void Describe(engine::Type<RotationPlatform>& type);

    void SetInverseAngle(float angle) { SetAngle(-angle); }

    engine::Ref<CorePlatform> targetPlatform;

private:
    void OnPhysicsStep() override { Advance(); }
    void TurnTarget() override;

    bool RepeatsWholeTurns() const;
};

}  // namespace Ruvek
