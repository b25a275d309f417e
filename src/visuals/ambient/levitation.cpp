/*
 * Swings a list of targets between two offsets and two tilts, each added to the pose stored in
 * OnStart. OnFrame advances one clock for movement and one for rotation, shifts them by the
 * target's place in the list, and folds the result into a way there and back. Targets and stored
 * poses are matched by index, so the list must not grow or change its order after OnStart.
 */
#include "visuals/ambient/levitation.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(Levitation);

void Levitation::Describe(engine::Type<Levitation>& type) {
    type.Field("targets", &Levitation::targets)
        .Field("timeOffset", &Levitation::timeOffset)
        .Field("animationCurve", &Levitation::animationCurve)
        .Field("speed", &Levitation::speed)
        .Field("speedOffset", &Levitation::speedOffset)
        .Field("localStartOffset", &Levitation::localStartOffset)
        .Field("localEndOffset", &Levitation::localEndOffset)
        .Field("rotationSpeed", &Levitation::rotationSpeed)
        .Field("rotationSpeedOffset", &Levitation::rotationSpeedOffset)
        .Field("rotationCurve", &Levitation::rotationCurve)
        .Field("localStartRotation", &Levitation::localStartRotation)
        .Field("localEndRotation", &Levitation::localEndRotation)
        .Field("randomizeOffsets", &Levitation::randomizeOffsets);
}

void Levitation::OnStart() {
    if (randomizeOffsets) {
        // Each offset gets a draw of its own. This must come before the clocks are set, since they
        // start from the reduced timeOffset.
        for (float* offset : {&timeOffset, &speedOffset, &rotationSpeedOffset}) *offset *= engine::Random::Fraction();
    }
    elaspedMoveTime = timeOffset;
    elaspedRotateTime = timeOffset;
    // An empty slot keeps its place, so that the others keep their phases.
    for (const auto& target : targets) {
        originalLocalPositions.push_back(target ? target->LocalPosition() : engine::Vec3());
        originalLocalRotations.push_back(target ? target->LocalAngle() : 0);
    }
}

void Levitation::OnFrame() {
    // Speed is applied as time adds up, so changing it midway alters the pace without a jump.
    elaspedMoveTime += engine::Clock::Delta() * speed;
    elaspedRotateTime += engine::Clock::Delta() * rotationSpeed;
    for (int i = 0; i < targets.Count(); ++i) {
        if (!targets[i]) continue;
        const auto rank = static_cast<float>(i);
        // With a clock of 0.5 and a speedOffset of 0.25, the fourth target (rank 3) is at 1.25,
        // which folds back to 0.75 on its return.
        const float moved = animationCurve.At(engine::PingPong(elaspedMoveTime + rank * speedOffset, 1));
        const float turned = rotationCurve.At(engine::PingPong(elaspedRotateTime + rank * rotationSpeedOffset, 1));
        // From -10 to 10 degrees, a curve value of 0.75 gives a tilt of 5.
        const float tilt = engine::Lerp(localStartRotation, localEndRotation, turned);
        targets[i]->SetLocalPosition(originalLocalPositions[i] + engine::Lerp(localStartOffset, localEndOffset, moved));
        // Only the angle about z is kept and tilted; those about x and y are set to 0.
        targets[i]->SetLocalAngles({0, 0, originalLocalRotations[i] + tilt});
    }
}

}  // namespace Ruvek
