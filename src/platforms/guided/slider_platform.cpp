/*
 * Gives riders a velocity made of the belt's slide plus either its travel, when `simulate` is set,
 * or its turn.
 */
#include "platforms/guided/slider_platform.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

using engine::Vec2;
using engine::Clock::kPhysicsStep;

RUVEK_REGISTER(SliderPlatform);

void SliderPlatform::Describe(engine::Type<SliderPlatform>& type) {
    type.Base<CorePlatform>().Field("sliderSpeed", &SliderPlatform::sliderSpeed);
}

Vec2 SliderPlatform::MoveCharacter(RVKCharacterController& character, float& angularSpeed) {
    // Set first, so that both early returns leave the caller with no turn.
    angularSpeed = 0;
    if (!GetNode().IsActive() || !affectCharacters) return {};
    const Vec2 slide(sliderSpeed, 0);
    if (simulate) return (position() - _positionBuffer[1]) / kPhysicsStep + slide;

    // A turn from 10 to 12 in a step of 0.02 gives 100.
    angularSpeed = (moveToRotation - lastRotation) / kPhysicsStep;
    const float radius = engine::Distance(character.position(), moveToPosition);
    const Vec2 chord = (engine::Direction(moveToRotation) - engine::Direction(lastRotation)) * radius;
    return chord / (2 * kPhysicsStep) + slide;
}

}  // namespace Ruvek
