/*
 * Turns a platform under its riders. In each step the riders first change tiltSpeed, which is then
 * decayed, limited and added to the rotation. Once the platform has been empty for the delay, the
 * rotation is drawn back to zero instead. The speed carries over between steps, so Tilt has to run
 * once per physics step.
 */
#include "platforms/yielding/tilt_rule.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Clock::kPhysicsStep;

/// From this far off the pivot a rider counts in full.
constexpr float kFullLeverage = 0.5f;

}  // namespace

void TiltRule::Describe(engine::Type<TiltRule>& type) {
    type.Field("maxTiltSpeed", &TiltRule::maxTiltSpeed)
        .Field("characterTiltForce", &TiltRule::characterTiltForce)
        .Field("tiltSpeed", &TiltRule::tiltSpeed)
        .Field("tiltDecelerationrate", &TiltRule::tiltDecelerationrate)
        .Field("tiltRotationOffset", &TiltRule::tiltRotationOffset)
        .Field("limitMinAngle", &TiltRule::limitMinAngle)
        .Field("minAngle", &TiltRule::minAngle)
        .Field("maxAngle", &TiltRule::maxAngle)
        .Field("returnSpeed", &TiltRule::returnSpeed)
        .Field("delay", &TiltRule::delay);
}

void TiltRule::Tilt(CorePlatform& platform) {
    WeighRiders(platform);
    // A returnSpeed of 0 counts as a lasting load, so the branch that rights the platform is not
    // taken.
    const bool loaded = platform.occupied() || returnSpeed == 0;
    if (loaded) lastStanding = engine::Clock::Now();

    float rotation = platform.rotation();
    if (loaded || engine::Clock::Now() - lastStanding < delay) {
        // Raising the rate to the step length makes the decay independent of it: the factors of
        // one second multiply to 0.135 again.
        tiltSpeed =
            engine::Clamp(tiltSpeed * std::pow(tiltDecelerationrate, kPhysicsStep), -maxTiltSpeed, maxTiltSpeed);
        rotation += tiltSpeed * kPhysicsStep;
    } else {
        // With 0.05, a tilt of 20 degrees goes to 19 and then to 18.05.
        rotation = engine::Lerp(rotation, 0, returnSpeed);
    }
    platform.SetRotation(limitMinAngle ? engine::Clamp(rotation, minAngle, maxAngle) : rotation);
}

void TiltRule::WeighRiders(CorePlatform& platform) {
    const Vec2 pivot = platform.position() + engine::Rotated(tiltRotationOffset, platform.rotation());
    for (const auto& rider : platform.characters) {
        if (!rider) continue;
        const Vec2 arm = rider->position() - pivot;
        const float leverage = engine::Clamp01(engine::Length(arm) / kFullLeverage);
        // A rider 0.25 to the right of the pivot has leverage 0.5, so with force 10 a speed of 0
        // becomes -5. One exactly on the pivot has leverage 0 and stops the turn. Riders apply one
        // after another, so their order affects the result.
        tiltSpeed = leverage * (tiltSpeed - engine::Sign(arm.x) * characterTiltForce);
    }
}

}  // namespace Ruvek
