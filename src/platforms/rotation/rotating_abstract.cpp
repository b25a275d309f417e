/*
 * Moves an angle on by speed, time and direction, and passes it through the wrap mode, the target
 * and the progress event in that order. `Advance` goes through the public `SetAngle`, so motion
 * and outside calls meet the limits alike. `SetProgress` alone skips the wrapping.
 */
#include "platforms/rotation/rotating_abstract.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(RotatingAbstract);

void RotatingAbstract::Describe(engine::Type<RotatingAbstract>& type) {
    type.Base<LimitedRotator>()
        .Field("speed", &RotatingAbstract::speed)
        .Field("direction", &RotatingAbstract::direction)
        .Field("rotateOnAwake", &RotatingAbstract::rotateOnAwake)
        .Field("wrapMode", &RotatingAbstract::wrapMode)
        .Field("onMovementRepeated", &RotatingAbstract::onMovementRepeated)
        .Field("onProgressUpdate", &RotatingAbstract::onProgressUpdate)
        .Field("onMovementFinished", &RotatingAbstract::onMovementFinished)
        .Field("onActivateMovement", &RotatingAbstract::onActivateMovement)
        .Field("onDeactivateMovement", &RotatingAbstract::onDeactivateMovement)
        .Operation("SetProgress", &RotatingAbstract::SetProgress)
        .Operation("SetInverseProgress", &RotatingAbstract::SetInverseProgress)
        .Operation("SetAngle", &RotatingAbstract::SetAngle)
        .Operation("ActivateRotation", &RotatingAbstract::ActivateRotation)
        .Operation("DeactivateRotation", &RotatingAbstract::DeactivateRotation)
        .Operation("ToogleMovement", &RotatingAbstract::ToogleMovement);
}

void RotatingAbstract::SetProgress(float progress) {
    _rotation = AngleAt(progress);
    TurnTarget();
    onProgressUpdate(progress);
}

void RotatingAbstract::SetAngle(float angle) {
    _rotation = WrapRotation(angle);
    TurnTarget();
    // Progress is worked out from the wrapped angle, so listeners hear where it landed, not what
    // was asked for.
    onProgressUpdate(ProgressAt(_rotation));
}

void RotatingAbstract::ActivateRotation() {
    rotatingActivated = true;
    onActivateMovement();
}

void RotatingAbstract::DeactivateRotation() {
    rotatingActivated = false;
    onDeactivateMovement();
}

void RotatingAbstract::ToogleMovement() {
    rotatingActivated ? DeactivateRotation() : ActivateRotation();
}

float RotatingAbstract::WrapRotation(float angle) {
    // Both tests are strict, so an angle that has just landed on a limit does not set off the
    // other one.
    if (IsBelowLimit(angle)) angle = PassLimit(minAngle, maxAngle);
    if (IsAboveLimit(angle)) angle = PassLimit(maxAngle, minAngle);
    return angle;
}

float RotatingAbstract::PassLimit(float limit, float otherLimit) {
    switch (wrapMode) {
        case WrapModes::once: RotationFinished(); break;
        // What went past the limit is dropped: from 0 to 360, an angle of 365 lands on 0, not 5.
        // The event comes before `_rotation` is updated.
        case WrapModes::repeat: RotationRepeated(); return otherLimit;
        // The angle rests on the limit and the next advance leads away from it. An outside
        // `SetAngle` beyond a limit reverses the motion too.
        case WrapModes::pingPong: direction = -direction; break;
    }
    return limit;
}

void RotatingAbstract::OnWake() {
    // Starting this way raises `onActivateMovement` on waking as well.
    if (rotateOnAwake) ActivateRotation();
}

void RotatingAbstract::Advance() {
    if (rotatingActivated) SetAngle(_rotation + speed * engine::Clock::Delta() * static_cast<float>(direction));
}

}  // namespace Ruvek
