#pragma once

#include "platforms/movers/moving_abstract.h"

namespace Ruvek {

/// Moves a node along a spline, frame by frame. It waits out its `delay` each time it is enabled, and ignores
/// `restartOnEnable`.
class MovingObject : public MovingAbstract {
public:
    static void Describe(engine::Type<MovingObject>& type);

    void SetProgress(float progress) override;
    void MovementRestart() override;
    void MovementRestartWithDelay();
    void FinishOnRestart() { finishOnRestart = true; }

    engine::Ref<engine::Node> targetTransform;
    /// Turns the node to the spline's normal, plus the angle.
    bool rotateTransform = false;
    float rotateTrasnformAngle = 0;
    /// Mirrors the node to face its motion.
    bool flipX = false;
    /// It is drawn facing left.
    bool flipXOrientation = false;
    /// Stops at the end of a repeating spline.
    bool finishOnRestart = false;

private:
    void OnWake() override;
    void OnEnable() override { StartDelay(); }
    void OnFrame() override;
    void MovementFinished() override;

    bool HasArrived() const;
    void PlaceTarget();

    engine::Vec3 lastPosition;
};

}  // namespace Ruvek
