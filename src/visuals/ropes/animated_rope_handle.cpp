#include "visuals/ropes/animated_rope_handle.h"

#include "engine/content/type.h"
#include "visuals/late_order.h"

namespace Ruvek {

RUVEK_REGISTER(AnimatedRopeHandle);

void AnimatedRopeHandle::Describe(engine::Type<AnimatedRopeHandle>& type) {
    type.Field("strokeScale", &AnimatedRopeHandle::strokeScale)
        .Field("color", &AnimatedRopeHandle::color)
        .Order(engine::Hook::LateFrame, LateOrder::kRopeHandles);
}

void AnimatedRopeHandle::OnLateFrame() {
    const engine::Node& node = GetNode();
    // Most handles stand still: while the node's placement was not worked out anew, its matrix is the one we kept.
    bool moved = false;
    if (const unsigned placement = node.PlacementVersion(); placement != lastPlacement) {
        moved = node.WorldMatrix() != lastMatrix;
        lastMatrix = node.WorldMatrix();
        lastPlacement = placement;
    }
    _isDirty = strokeScale != lastStrokeScale || color != lastColor || moved;
    lastStrokeScale = strokeScale;
    lastColor = color;
}

}  // namespace Ruvek
