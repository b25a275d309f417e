/*
 * Computes a height one physics step on, held between two nodes; the caller does the moving.
 */
#include "platforms/yielding/sink_rule.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

void SinkRule::Describe(engine::Type<SinkRule>& type) {
    type.Field("downSpeed", &SinkRule::downSpeed)
        .Field("upSpeed", &SinkRule::upSpeed)
        .Field("topLimit", &SinkRule::topLimit)
        .Field("bottomLimit", &SinkRule::bottomLimit);
}

float SinkRule::NextHeight(float height, bool sinking) const {
    const float decreasingPosition = height + (sinking ? downSpeed : upSpeed) * engine::Clock::kPhysicsStep;
    // The top limit is applied last, so it wins if the two cross. Both nodes are read on each
    // call, so they may move but must be set.
    return std::min(std::max(decreasingPosition, bottomLimit->Position().y), topLimit->Position().y);
}

}  // namespace Ruvek
