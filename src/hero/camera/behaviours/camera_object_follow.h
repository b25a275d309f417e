#pragma once

#include "hero/camera/behaviours/camera_follow.h"

namespace Ruvek {

/// Keeps a node, or the hero, in the middle of the view.
class CameraObjectFollow : public CameraFollow {
public:
    using TriggerEvent = engine::Event<>;

    static void Describe(engine::Type<CameraObjectFollow>& type);

    void Activate() override;
    /// Sets `mobileTarget` instead while that is in use.
    void SetTarget(engine::Ref<engine::Node> newTarget);
    engine::Ref<engine::Node> getTarget() const;
    engine::Ref<engine::Node> getMobileTarget() const;

    void OnFrame() override;

    engine::Ref<engine::Node> target;
    bool targetIsPlayer = false;
    /// Prefers the mobile target, as long as there is an ordinary one too.
    bool useMobileTarget = false;
    bool mobileTargetIsPlayer = false;
    engine::Ref<engine::Node> mobileTarget;

    /// Arms `onZoomFinished`, for one time.
    bool onZoomFinishedTriggerUsed = false;
    /// At 10, the zoom has arrived when it is right to a tenth.
    float zoomFinishedTriggerDecimalPrecision = 10;
    TriggerEvent onZoomFinished;

private:
    bool HasSubject() const override { return static_cast<bool>(getTarget()); }
    engine::Vec2 Glide() override { return SmoothToward(Goal()); }
    engine::Vec2 Destination() const override { return engine::Vec2(Goal()); }

    engine::Vec3 Goal() const;
};

}  // namespace Ruvek
