/*
 * Shifts the platforms found through the inherited `colliders` list by a small distance on each
 * physics step.
 */
#include "platforms/wiring/collision_trigger_move_platform.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "platforms/core_platform.h"

namespace Ruvek {

RUVEK_REGISTER(CollisionTriggerMovePlatform);

void CollisionTriggerMovePlatform::Describe(engine::Type<CollisionTriggerMovePlatform>& type) {
    type.Base<CollisionTrigger>().Field("movement", &CollisionTriggerMovePlatform::movement);
}

void CollisionTriggerMovePlatform::OnPhysicsStep() {
    for (const auto& collider : colliders) {
        // An entry may be empty or have no body, and then there is no platform to look up.
        if (!collider || !collider->GetBody()) continue;
        if (const auto platform = collider->GetBody()->Get<CorePlatform>()) {
            // Scaled by the step: a `movement` of 2 over 0.02 s adds 0.04.
            platform->SetPosition(platform->position() + movement * engine::Clock::kPhysicsStep);
        }
    }
}

}  // namespace Ruvek
