/*
 * Moves itself between two heights, down or up by whether a character is on it.
 */
#include "platforms/yielding/decreasing_platform.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(DecreasingPlatform);

void DecreasingPlatform::Describe(engine::Type<DecreasingPlatform>& type) {
    type.Base<SinkRule>().Base<CorePlatform>().Field("revertedIncreasingPlatform",
                                                     &DecreasingPlatform::revertedIncreasingPlatform);
}

void DecreasingPlatform::OnPhysicsStep() {
    // Occupancy from the end of the last step counts too, so contact lost since then still reads
    // as ridden for one step.
    const bool ridden = occupied() || lastOccupied;
    SetPosition({positionX(), NextHeight(positionY(), ridden != revertedIncreasingPlatform)});
    CorePlatform::OnPhysicsStep();
    lastOccupied = occupied();
}

}  // namespace Ruvek
