#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class CorePlatform;

/// Counts the distance ridden on its node's platform toward an achievement.
class RiderAchievementTrigger : public engine::Component {
public:
    static void Describe(engine::Type<RiderAchievementTrigger>&) {}

private:
    void OnWake() override;
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<CorePlatform> platform;
    engine::Vec3 lastPosition;
};

}  // namespace Ruvek
