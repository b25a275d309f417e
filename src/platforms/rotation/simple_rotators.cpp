/*
 * Small components that rotate the node they sit on. The spinning ones pass a speed and a frame
 * time to `FrameTurn`, which multiplies one small turn onto the local rotation. The one that faces
 * a target checks on waking and on each frame, but writes an angle only when a placement or the
 * target has changed. The one turned on call leaves the motion to a tween.
 */
#include "platforms/rotation/simple_rotators.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

using engine::Vec3;

void FrameTurn::Spin(engine::Node& node, Vec3 degreesPerSecond, float seconds) {
    // An empty `degrees` differs from any value, so the first call always builds the quaternion.
    // After that a steady speed and frame time reuse it: 90 degrees a second over 0.02 s is 1.8
    // degrees each time.
    if (const Vec3 now = degreesPerSecond * seconds; now != degrees) {
        degrees = now;
        turn = engine::FromEuler(now);
    }
    // Multiplying on the right turns the node about its own axes. Normalizing keeps rounding
    // errors from building up in the quaternion over many frames.
    node.SetLocalRotation(glm::normalize(node.LocalRotation() * turn));
}

RUVEK_REGISTER(RotationAnimation);
RUVEK_REGISTER(SimpleAutoRotation);
RUVEK_REGISTER(RotateTransformBehaviour);
RUVEK_REGISTER(RotateByPosition);
RUVEK_REGISTER(RotateOnCall);

void RotationAnimation::Describe(engine::Type<RotationAnimation>& type) {
    type.Field("speed", &RotationAnimation::speed).Operation("SetSpeed", &RotationAnimation::SetSpeed);
}

void RotationAnimation::OnFrame() {
    turn.Spin(GetNode(), {0, 0, speed}, engine::Clock::Delta());
}

void SimpleAutoRotation::Describe(engine::Type<SimpleAutoRotation>& type) {
    type.Field("Amount", &SimpleAutoRotation::Amount);
}

void SimpleAutoRotation::OnFrame() {
    // Ornaments, which one long frame should not jolt.
    turn.Spin(GetNode(), Amount, engine::Clock::SmoothDelta());
}

void RotateTransformBehaviour::Describe(engine::Type<RotateTransformBehaviour>& type) {
    type.Base<SimpleAutoRotation>();
}

void RotateByPosition::Describe(engine::Type<RotateByPosition>& type) {
    type.Field("m_TargetPosition", &RotateByPosition::m_TargetPosition);
}

void RotateByPosition::Face() {
    // The target may be handed over by the scene only after this wakes.
    engine::Node* target = m_TargetPosition.Get();
    if (!target) return;
    engine::Node& node = GetNode();
    const unsigned targetPlacement = target->PlacementVersion();
    const unsigned placement = node.PlacementVersion();
    // Neither node was written since the last turn began, so that turn changed nothing, and this one would not either.
    if (seen && seen->target.LeadsTo(*target) && seen->targetPlacement == targetPlacement &&
        seen->placement == placement) {
        return;
    }
    // Holds the versions read before the angle is written. If that write raises the node's
    // version, the next frame no longer matches and checks once more.
    seen = Seen{*target, targetPlacement, placement};
    // A target straight below is 90 degrees from the x axis, so the node is set to -90.
    node.SetAngle(-engine::AngleBetween(Vec3(1, 0, 0), target->Position() - node.Position()));
}

void RotateOnCall::Describe(engine::Type<RotateOnCall>& type) {
    type.Field("m_TargetRotation", &RotateOnCall::m_TargetRotation)
        .Field("m_Duration", &RotateOnCall::m_Duration)
        .Field("m_AdditionalRotation", &RotateOnCall::m_AdditionalRotation)
        .Operation("rotate", &RotateOnCall::rotate)
        .Operation("rotateInverse", &RotateOnCall::rotateInverse);
}

// With absolute angles, `rotateInverse` goes to the negated angles and not back to where the node
// began: (0, 0, 90) ends at -90.
void RotateOnCall::Turn(Vec3 angles) {
    if (m_AdditionalRotation) {
        engine::Tween::TurnBy(GetNode(), angles, m_Duration);
    } else {
        engine::Tween::TurnTo(GetNode(), angles, m_Duration);
    }
}

}  // namespace Ruvek
