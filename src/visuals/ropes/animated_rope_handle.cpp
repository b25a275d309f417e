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
    const engine::Mat4& matrix = GetNode().WorldMatrix();
    _isDirty = strokeScale != lastStrokeScale || color != lastColor || matrix != lastMatrix;
    lastStrokeScale = strokeScale;
    lastColor = color;
    lastMatrix = matrix;
}

}  // namespace Ruvek
