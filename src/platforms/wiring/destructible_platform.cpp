/*
 * Counts taps and, when enough have come, takes the platform's collision away, tells the scene and
 * stops itself.
 */
#include "platforms/wiring/destructible_platform.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "platforms/core_platform.h"

namespace Ruvek {

RUVEK_REGISTER(DestructiblePlatform);

void DestructiblePlatform::Describe(engine::Type<DestructiblePlatform>& type) {
    type.Field("platform", &DestructiblePlatform::platform)
        .Field("taps", &DestructiblePlatform::taps)
        .Field("requiredTaps", &DestructiblePlatform::requiredTaps)
        .Field("onComplete", &DestructiblePlatform::onComplete)
        .Field("onTap", &DestructiblePlatform::onTap)
        .Operation("Tap", &DestructiblePlatform::Tap);
}

void DestructiblePlatform::OnPointerDown(const engine::Pointer& pointer) {
    if (pointer.IsPrimary()) Tap();
}

void DestructiblePlatform::Tap() {
    // Raised before the count is checked, so the last tap also reports its number: with three
    // required, `onTap` gets 3 and `onComplete` follows.
    onTap(++taps);
    if (taps < requiredTaps) return;
    // Gravity does not move a kinematic body, so the platform stays put when its collider goes.
    // The body is optional, but the collider must exist.
    if (platform->masterRigidBody) platform->masterRigidBody->SetKinematic(true);
    platform->Get<engine::Collider>()->SetEnabled(false);
    onComplete();
    SetEnabled(false);
}

}  // namespace Ruvek
