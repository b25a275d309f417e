/*
 * Chooses an activity every frame from the hero's ground contact and velocity, and passes it to
 * the clip controller.
 */
#include "hero/animation/ruvek_legacy.h"

#include "engine/content/type.h"
#include "hero/animation/ruvek_animation_controller_legacy.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

using activity = RuvekAnimationControllerLegacy::activity;

constexpr float kStandstill = 0.0001f;

activity ActivityOf(const RVKCharacterController& hero) {
    // In the air only the vertical speed counts, and exactly 0 is taken as falling.
    if (!hero.isGrounded()) return hero.velocity().y > 0 ? activity::jump_vert_up : activity::jump_vert_down;
    return std::abs(hero.velocity().x) <= kStandstill ? activity::idle : activity::walk;
}

}  // namespace

RUVEK_REGISTER(RuvekLegacy);

void RuvekLegacy::Describe(engine::Type<RuvekLegacy>& type) {
    type.Field("characterController", &RuvekLegacy::characterController)
        .Field("animationController", &RuvekLegacy::animationController);
}

void RuvekLegacy::OnFrame() {
    // Without force an unchanged activity does not restart its clip; being interruptable, it gives
    // way to the next one at once.
    animationController->setActivity(ActivityOf(*characterController), false, true);
}

}  // namespace Ruvek
