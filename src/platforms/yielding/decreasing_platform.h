#pragma once

#include "platforms/core_platform.h"
#include "platforms/yielding/sink_rule.h"

namespace Ruvek {

/// Sinks while it is ridden, and rises when it is left.
class DecreasingPlatform : public CorePlatform, public SinkRule {
public:
    static void Describe(engine::Type<DecreasingPlatform>& type);

    /// The other way round.
    bool revertedIncreasingPlatform = false;

private:
    void OnPhysicsStep() override;

    bool lastOccupied = false;
};

}  // namespace Ruvek
