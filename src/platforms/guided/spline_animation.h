#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class BoundedPlatform;
class SplineMovementBounds;

/// While enabled, takes a platform on a track out of the player's hands, and puts it where a clip sets `progress`.
class SplineAnimation : public engine::Component {
public:
    static void Describe(engine::Type<SplineAnimation>& type);

    void Activate();
    void Deactivate();

    engine::Ref<SplineMovementBounds> splineMovementBounds;
    engine::Ref<BoundedPlatform> boundedPlatform;
    float progress = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine RunLateFixedUpdate();
    void LateFixedUpdate();

    engine::RoutineHandle running;
};

}  // namespace Ruvek
