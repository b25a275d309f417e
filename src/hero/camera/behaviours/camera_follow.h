#pragma once

#include "hero/camera/behaviours/abstract_camera_behaviour.h"

namespace Ruvek {

/// What the two following behaviours share: gliding or snapping to a place, and the zoom that goes with it.
class CameraFollow : public AbstractCameraBehaviour {
public:
    static void Describe(engine::Type<CameraFollow>& type);

    /// Also holds the camera still for this frame and the next two.
    void ForceUpdate() final;

    void OnStart() override;
    void OnLateFrame() final;

    /// About the seconds it takes to arrive.
    float smoothDampTime = 0.2f;
    float smoothZoomDampTime = 0.2f;
    /// 2 shows things twice as large.
    float zoom = 1;
    /// Zooms in by as much as the rig's `defaultZoomMultiplier` exceeds `maxZoomMultiplier`.
    bool useMaxZoomMultiplier = false;
    float maxZoomMultiplier = 1;
    /// Takes `mobileZoom` for `zoom`.
    bool useMobileSettings = false;
    float mobileZoom = 1;

protected:
    virtual bool HasSubject() const = 0;
    /// Where the camera goes in this frame.
    virtual engine::Vec2 Glide() = 0;
    /// Where it would come to rest.
    virtual engine::Vec2 Destination() const = 0;

    engine::Vec3 CameraPosition() const;
    /// One frame's smoothing from the camera toward `goal`.
    engine::Vec2 SmoothToward(engine::Vec3 goal);
    void ResetSmoothing();
    float TargetSize() const;

private:
    engine::Vec3 _smoothDampVelocity;
    float _smoothZoomDampVelocity = 0;
    int forceUpdateFrame = 0;
};

}  // namespace Ruvek
