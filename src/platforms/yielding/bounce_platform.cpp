/*
 * Bobs like the other sprung platforms, but throws a landing character upward with a strength that
 * grows with each landing and drains in each physics step.
 */
#include "platforms/yielding/bounce_platform.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(BouncePlatform);

void BouncePlatform::Describe(engine::Type<BouncePlatform>& type) {
    type.Base<SprungPlatform>()
        .Field("floatingPlatform", &BouncePlatform::floatingPlatform)
        .Field("bounceLevel", &BouncePlatform::bounceLevel)
        .Field("minJumpPower", &BouncePlatform::minJumpPower)
        .Field("maxJumpPower", &BouncePlatform::maxJumpPower)
        .Field("jumpInscreasePower", &BouncePlatform::jumpInscreasePower)
        .Field("jumpDecreaseSpeed", &BouncePlatform::jumpDecreaseSpeed)
        .Field("jumpPower", &BouncePlatform::jumpPower)
        .Field("onJump", &BouncePlatform::onJump);
}

void BouncePlatform::OnWake() {
    SprungPlatform::OnWake();
    ShufflePhase();
}

void BouncePlatform::OnPhysicsStep() {
    SetPosition(position() + engine::Vec2(0, StepSpring(*bounceLevel, floatingPlatform)));
    // At the default speed of 5, a gain of 1 is gone after 0.2 seconds, so only quick landings
    // build up power.
    AddPower(-jumpDecreaseSpeed * engine::Clock::kPhysicsStep);
    CorePlatform::OnPhysicsStep();
}

void BouncePlatform::OnCharacterEnter(RVKCharacterController& character) {
    // Runs before Jump so that the dip comes from the landing velocity, not from that of the
    // throw.
    SprungPlatform::OnCharacterEnter(character);
    onJump();
    character.Jump(jumpPower);
    // Added after the jump, so it counts for the next landing: with the defaults, quick landings
    // give at most 1, 2, 3, 3.
    AddPower(jumpInscreasePower);
}

void BouncePlatform::AddPower(float change) {
    jumpPower = engine::Clamp(jumpPower + change, minJumpPower, maxJumpPower);
}

}  // namespace Ruvek
