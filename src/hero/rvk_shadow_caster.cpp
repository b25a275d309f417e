/*
 * Clones a shadow under the hero on waking, then looks for ground along gravity each late frame
 * and has ShadowCaster::Lay place the clone.
 */
#include "hero/rvk_shadow_caster.h"

#include "engine/content/type.h"
#include "engine/render/drawer.h"
#include "hero/rvk_character_controller.h"
#include "visuals/helpers/shadow_caster.h"

namespace Ruvek {

RUVEK_REGISTER(RVKShadowCaster);

void RVKShadowCaster::Describe(engine::Type<RVKShadowCaster>& type) {
    type.Field("characterController", &RVKShadowCaster::characterController)
        .Field("shadowPrefab", &RVKShadowCaster::shadowPrefab)
        .Field("maxDistance", &RVKShadowCaster::maxDistance);
}

void RVKShadowCaster::OnWake() {
    shadow = engine::Clone(shadowPrefab, {GetNode(), GetNode().Position(), GetNode().Rotation()});
}

void RVKShadowCaster::OnLateFrame() {
    const engine::Node& hero = GetNode();
    // Starts a little above the node, so that feet resting on the ground do not put the ray's
    // start inside it.
    const engine::Vec2 origin = hero.Position2D() + engine::Vec2(hero.Up()) * characterController->skinWidth;
    // Gravity sets the direction, so a tilted hero still drops its shadow straight down.
    const engine::Hit ground = engine::Physics::CastRay(origin, engine::Normalized(engine::Physics::Gravity()),
                                                        maxDistance, characterController->platformMask);
    ShadowCaster::Lay(*shadow, hero.Position(), ground, maxDistance);
}

}  // namespace Ruvek
