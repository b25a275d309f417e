/*
 * Counts a contact as a hit on the glider, not as a death, and respawns the hero only when that
 * hit destroys it.
 */
#include "platforms/glider/hit_slower_fall_platform.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "platforms/glider/fall_slower_platform.h"

namespace Ruvek {

RUVEK_REGISTER(HitSlowerFallPlatform);

void HitSlowerFallPlatform::Describe(engine::Type<HitSlowerFallPlatform>& type) {
    type.Base<KillCharacter>();
}

void HitSlowerFallPlatform::Kill(engine::Ref<engine::Collider> collider) {
    if (!collider || !collider->GetBody()) return;
    const auto glider = collider->GetBody()->Get<FallSlowerPlatform>();
    // `destroy` itself leaves `character` set, so the hero is still known here.
    if (glider && glider->hit() == FallSlowerPlatform::HitResult::KILL) Respawn(*glider->character);
}

}  // namespace Ruvek
