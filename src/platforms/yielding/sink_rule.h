#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// For something that sinks and rises between two heights.
class SinkRule {
public:
    static void Describe(engine::Type<SinkRule>& type);

    /// Signed, in units a second.
    float downSpeed = -1;
    float upSpeed = 1;
    engine::Ref<engine::Node> topLimit;
    engine::Ref<engine::Node> bottomLimit;

protected:
    /// Where `height` is one physics step later.
    float NextHeight(float height, bool sinking) const;
};

}  // namespace Ruvek
