#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

struct AnimatedCloudPart {
    static void Describe(engine::Type<AnimatedCloudPart>& type);

    engine::Ref<engine::Node> transform;
    /// The radius of its drift.
    float movementSize = 0.05f;
    float scaleSize = 0.05f;

    // Filled when the cloud wakes.
    float timePositionOffset = 0;
    float timeScaleOffset = 0;
    engine::Vec3 startPosition;
    engine::Vec3 startScale;
};

/// Lets each puff of a cloud drift on a small circle and breathe.
class AnimatedCloud : public engine::Component {
public:
    static void Describe(engine::Type<AnimatedCloud>& type);

    void OnWake() override;
    void OnFrame() override;

    engine::List<AnimatedCloudPart> cloudParts;
};

}  // namespace Ruvek
