/*
 * Moves and scales the parts of a cloud on sine waves around their first poses. OnWake stores each
 * part's pose and random phases, and OnFrame works out the new pose from these and the clock
 * alone. No error builds up that way, but a change made to a part's position or scale elsewhere is
 * overwritten in the next frame.
 */
#include "visuals/ambient/animated_cloud.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"

namespace Ruvek {

void AnimatedCloudPart::Describe(engine::Type<AnimatedCloudPart>& type) {
    type.Field("transform", &AnimatedCloudPart::transform)
        .Field("movementSize", &AnimatedCloudPart::movementSize)
        .Field("scaleSize", &AnimatedCloudPart::scaleSize);
}

RUVEK_REGISTER(AnimatedCloud);

void AnimatedCloud::Describe(engine::Type<AnimatedCloud>& type) {
    type.Field("cloudParts", &AnimatedCloud::cloudParts);
}

void AnimatedCloud::OnWake() {
    for (AnimatedCloudPart& part : cloudParts) {
        // A random phase of up to a full turn keeps the parts from moving in step.
        part.timePositionOffset = engine::Random::Fraction() * 2 * engine::kPi;
        part.timeScaleOffset = engine::Random::Fraction() * 2 * engine::kPi;
        part.startPosition = part.transform->LocalPosition();
        part.startScale = part.transform->LocalScale();
    }
}

void AnimatedCloud::OnFrame() {
    const float now = engine::Clock::Now();
    for (const AnimatedCloudPart& part : cloudParts) {
        const float turn = now + part.timePositionOffset;
        // Added to the scale, not multiplied: a start of 1 and a scaleSize of 0.05 swing between
        // 0.95 and 1.05.
        const float breath = part.scaleSize * std::sin(now + part.timeScaleOffset);
        part.transform->SetLocalPosition(part.startPosition +
                                         engine::Vec3(std::sin(turn), std::cos(turn), 0) * part.movementSize);
        part.transform->SetLocalScale(part.startScale + engine::Vec3(breath, breath, 0));
    }
}

}  // namespace Ruvek
