/*
 * Covers a share of the remaining gap in each late frame, so the node slows as it nears the
 * target.
 */
#include "platforms/movers/move_to_transform.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(MoveToTransform);

void MoveToTransform::Describe(engine::Type<MoveToTransform>& type) {
    type.Field("target", &MoveToTransform::target).Field("speed", &MoveToTransform::speed);
}

void MoveToTransform::OnLateFrame() {
    if (!target) return;
    // At speed 10, a frame of 0.02 s covers a fifth of the gap.
    GetNode().SetPosition(engine::Lerp(GetNode().Position(), target->Position(), engine::Clock::Delta() * speed));
}

}  // namespace Ruvek
