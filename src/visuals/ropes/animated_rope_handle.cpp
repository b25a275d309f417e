#include "visuals/ropes/animated_rope_handle.h"

#include "engine/content/type.h"
#include "visuals/late_order.h"
#include "visuals/ropes/animated_rope.h"

namespace Ruvek {

RUVEK_REGISTER(AnimatedRopeHandle);

void AnimatedRopeHandle::Describe(engine::Type<AnimatedRopeHandle>& type) {
    type.Property("strokeScale", &AnimatedRopeHandle::strokeScale, &AnimatedRopeHandle::SetStrokeScale)
        .Property("color", &AnimatedRopeHandle::color, &AnimatedRopeHandle::SetColor)
        .Order(engine::Hook::LateFrame, LateOrder::kRopeHandles);
}

void AnimatedRopeHandle::SetStrokeScale(float scale) {
    if (std::exchange(_strokeScale, scale) != scale) Wake(engine::Hook::LateFrame);
}

void AnimatedRopeHandle::SetColor(engine::Color tint) {
    if (std::exchange(_color, tint) != tint) Wake(engine::Hook::LateFrame);
}

void AnimatedRopeHandle::WakeOnChange(AnimatedRope& rope) {
    std::erase_if(ropes, [](const engine::Ref<AnimatedRope>& other) { return !other; });
    const bool known = std::ranges::any_of(ropes, [&](const auto& other) { return other.LeadsTo(rope); });
    if (!known) ropes.emplace_back(rope);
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
    _isDirty = _strokeScale != lastStrokeScale || _color != lastColor || moved;
    lastStrokeScale = _strokeScale;
    lastColor = _color;
    // Reading the placement above has the node tell us of its next move.
    _isDirty ? WakeRopes() : Rest(engine::Hook::LateFrame);
}

// Ropes come after handles in the late frame, so they hear of it in the same frame.
void AnimatedRopeHandle::WakeRopes() {
    for (const auto& rope : ropes) {
        if (AnimatedRope* target = rope.Get()) target->Wake(engine::Hook::LateFrame);
    }
}

}  // namespace Ruvek
