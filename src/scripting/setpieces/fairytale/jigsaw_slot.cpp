/*
 * Watches one tile each frame and, once its turn has come and the tile is close enough, pins it to
 * this node and reports through `OnSlotFilled`.
 */
#include "scripting/setpieces/fairytale/jigsaw_slot.h"

#include "engine/animation/tween.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "platforms/core_platform.h"
#include "platforms/dragging/drag_platform.h"
#include "scripting/conditions/condition.h"

namespace Ruvek {
namespace {

constexpr float kSnapSeconds = 0.25f;

}  // namespace

RUVEK_REGISTER(JigsawSlot);

void JigsawSlot::Describe(engine::Type<JigsawSlot>& type) {
    type.Field("targetTile", &JigsawSlot::targetTile)
        .Field("distanceTolerance", &JigsawSlot::distanceTolerance)
        .Field("requiredSlots", &JigsawSlot::requiredSlots)
        .Field("completed", &JigsawSlot::completed)
        .Field("onSlotFilled", &JigsawSlot::onSlotFilled)
        .Operation("OnSlotFilled", &JigsawSlot::OnSlotFilled);
}

void JigsawSlot::OnFrame() {
    // An empty `requiredSlots` passes the test, so such a slot is open from the start.
    if (!targetTile || completed || !std::ranges::all_of(requiredSlots, &JigsawSlot::completed)) return;
    if (engine::Distance(GetNode().Position2D(), targetTile->GetNode().Position2D()) >= distanceTolerance) return;

    CorePlatform& tile = *targetTile->platform;
    // The body goes kinematic and loses its speed first, so that physics doesn't pull against the
    // tween.
    tile.masterRigidBody->SetKinematic(true);
    tile.masterRigidBody->SetVelocity({});
    engine::Tween::MoveTo(tile.GetNode(), GetNode().Position(), kSnapSeconds);
    targetTile->SetEnabled(false);
    // Set before the report, so that listeners already find this slot filled.
    completed = true;
    OnSlotFilled();
}

void JigsawSlot::OnSlotFilled() {
    Get<Condition>()->Complete();
    onSlotFilled();
}

}  // namespace Ruvek
