#pragma once

#include "engine/math/splines/spline_iterator.h"
#include "platforms/core_platform.h"

namespace Ruvek {

/// How a motor would shake. It only holds the numbers.
class ConstantVibration : public engine::Component {
public:
    static void Describe(engine::Type<ConstantVibration>& type);

    float frequencyLow = 0;
    float amplitudeLow = 0;
    float frequencyHigh = 0;
    float amplitudeHigh = 0;
};

/// Once activated, rides a spline to its end. It can be knocked back a way, and then climbs on.
class ElevatorPlatform : public CorePlatform {
public:
    static void Describe(engine::Type<ElevatorPlatform>& type);

    void ActivateMovement();
    void DeactivateMovement();
    void ToggleMovement();
    void JumpBack() { JumpBack(jumpBackDistance); }
    void JumpBack(float distance);
    /// A knock-back that is under way keeps its own speed.
    void SetForwardSpeed(float speed);

    engine::Ref<engine::Spline> spline;
    float forwardSpeed = 1;
    float backwardSpeed = -2;
    float jumpBackDistance = 0;
    bool moveOnAwake = false;

    engine::Event<> onMovementComplete;
    engine::Event<> onJumpBack;
    engine::Event<> onRestartMovement;

    bool movementActivated = false;
    bool movingBack = false;

private:
    void OnWake() override;
    void OnPhysicsStep() override;

    void Travel();
    void RestartMovement();

    engine::SplineIterator m_iter;
    /// The progress at which the knock-back ends.
    float jumpTarget = 0;
    /// Taken from the speeds when a climb or a knock-back begins.
    float _speed = 0;
};

}  // namespace Ruvek
