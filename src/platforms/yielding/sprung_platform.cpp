/*
 * Gives a platform a vertical spring. A landing stores its impact as the spring's displacement,
 * and StepSpring then turns that into a rise made up of bob, bounce and a pull to the level line.
 * The derived class adds the rise to its position, so StepSpring has to run once per physics step.
 */
#include "platforms/yielding/sprung_platform.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Clock::kPhysicsStep;

constexpr float kSpringDamping = 0.99f;
/// How quickly, for each second, the platform closes on its level line.
constexpr float kLevelPull = 10;

}  // namespace

void SprungPlatform::Describe(engine::Type<SprungPlatform>& type) {
    type.Base<CorePlatform>()
        .Field("bounceResistance", &SprungPlatform::bounceResistance)
        .Field("bounceElasticity", &SprungPlatform::bounceElasticity);
}

void SprungPlatform::OnEnable() {
    CorePlatform::OnEnable();
    // The handler is virtual, so this one subscription also reaches an override in a derived
    // class.
    onCharacterEnter.Listen(this, &SprungPlatform::OnCharacterEnter);
}

void SprungPlatform::OnDisable() {
    onCharacterEnter.Forget(this);
}

void SprungPlatform::OnCharacterEnter(RVKCharacterController& character) {
    const Vec2 impact = character.velocity();
    const float upward = engine::Dot(Vec2(GetNode().Up()), engine::Normalized(impact));
    // On a level platform a fall straight down gives upward = -1, and the factor 2 is clamped to
    // 1, so the full speed counts. Straight up gives a factor of 0 and no dip.
    platformBouncePosition = engine::Length(impact) * engine::Clamp01(1 - upward);
}

void SprungPlatform::ShufflePhase() {
    idleElapsedTime = engine::Random::Fraction() * 2 * engine::kPi;
}

float SprungPlatform::StepSpring(const engine::Node& level, bool bobbing) {
    idleElapsedTime += kPhysicsStep;
    // Lies between 0 and kPhysicsStep, so the bob only ever lifts; the pull to the level line
    // brings the platform down again.
    const float idle = bobbing ? kPhysicsStep * (1 - std::cos(2 * idleElapsedTime)) / 2 : 0;

    // A positive displacement gives a negative force, so a landing first pushes the platform down.
    // With elasticity 0.9 and an impact of 5, the elastic part is -4.5.
    const float bounceForce = -bounceElasticity * platformBouncePosition - bounceResistance * kPhysicsStep;
    bounceVelocity = (bounceVelocity + bounceForce * kPhysicsStep) * kSpringDamping;
    platformBouncePosition += bounceVelocity;

    const float rise = idle + bounceVelocity;
    return rise + engine::Lerp(rise, level.Position().y - positionY(), kLevelPull * kPhysicsStep);
}

}  // namespace Ruvek
