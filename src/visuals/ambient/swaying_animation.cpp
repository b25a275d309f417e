/*
 * Turns a node about its z axis along a sine wave. Waking fixes the phase, which each frame then
 * adds to the clock's time.
 */
#include "visuals/ambient/swaying_animation.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(SwayingAnimation);

void SwayingAnimation::Describe(engine::Type<SwayingAnimation>& type) {
    type.Field("minAngle", &SwayingAnimation::minAngle)
        .Field("maxAngle", &SwayingAnimation::maxAngle)
        .Field("speed", &SwayingAnimation::speed)
        .Field("randomOffset", &SwayingAnimation::randomOffset)
        .Field("offset", &SwayingAnimation::offset);
}

void SwayingAnimation::OnWake() {
    offset = (randomOffset ? engine::Random::Fraction() : offset) * 2 * engine::kPi;
}

void SwayingAnimation::OnFrame() {
    const float swing = std::abs(maxAngle - minAngle) * std::sin(offset + engine::Clock::Now() * speed);
    // With angles of 10 and 30, `swing` runs from -20 to 20, so halving the sum gives 10 to 30.
    GetNode().SetLocalAngles({0, 0, (minAngle + maxAngle + swing) / 2});
}

}  // namespace Ruvek
