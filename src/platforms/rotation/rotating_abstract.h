#pragma once

#include "platforms/rotation/limited_rotator.h"

namespace Ruvek {

/// An angle that advances by itself once activated, and that scenes may also set.
class RotatingAbstract : public LimitedRotator {
public:
    /// At a limit: stay there, jump to the other limit, or turn round.
    enum class WrapModes { once, repeat, pingPong };

    static void Describe(engine::Type<RotatingAbstract>& type);

    /// Not wrapped: a progress beyond 0..1 passes the limits.
    void SetProgress(float progress);
    void SetInverseProgress(float progress) { SetProgress(1 - progress); }
    void SetAngle(float angle);

    void ActivateRotation();
    void DeactivateRotation();
    void ToogleMovement();

    /// Brings the angle within the limits as `wrapMode` says, events and change of direction included.
    float WrapRotation(float angle);

    /// Degrees a second.
    float speed = 0;
    /// +1 or -1.
    int direction = 1;
    bool rotateOnAwake = false;
    WrapModes wrapMode = WrapModes::once;
    bool rotatingActivated = false;

    engine::Event<> onMovementRepeated;
    engine::Event<float> onProgressUpdate;
    /// Raised again for as long as the motion pushes against the limit.
    engine::Event<> onMovementFinished;
    engine::Event<> onActivateMovement;
    engine::Event<> onDeactivateMovement;

protected:
    void OnWake() override;

    /// One frame's or one physics step's motion, if activated.
    void Advance();
    /// Gives `_rotation` to whatever is turned.
    virtual void TurnTarget() = 0;

private:
    void RotationRepeated() { onMovementRepeated(); }
    void RotationFinished() { onMovementFinished(); }
    /// Where an angle lands that has passed `limit`.
    float PassLimit(float limit, float otherLimit);
};

}  // namespace Ruvek
