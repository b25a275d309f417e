#pragma once

#include "platforms/movers/moving_abstract.h"

namespace Ruvek {

class CorePlatform;

/// Drives a platform along a spline in the physics step, so that riders are carried. It finishes in the first step
/// that gets it no further.
class MovingPlatform : public MovingAbstract {
public:
    /// The axes on which the platform follows the spline.
    enum class MovingType { XY, X, Y };

    static void Describe(engine::Type<MovingPlatform>& type);

    void DeactivateMovement() override;
    void SetProgress(float progress) override;
    void MovementRestart() override;
    void MoveToStart(float time) override;

    engine::Ref<CorePlatform> targetPlatform;
    /// Riders come along when it jumps to the start.
    bool teleportChildren = true;
    /// Mirrors `graphicsTransform` to face the motion.
    bool flipX = false;
    /// That is drawn facing left.
    bool flipXOrientation = false;
    engine::Ref<engine::Node> graphicsTransform;
    /// Sets off gently, gaining `acceleration` of its full speed each second.
    bool useAcceleration = false;
    float acceleration = 0.5f;
    MovingType movingType = MovingType::XY;

private:
    void OnWake() override;
    void OnPhysicsStep() override;
    void MovementRepeated() override;
    void MovementFinished() override;

    engine::Vec2 Place() const { return engine::Vec2(m_iter.Position()); }
    void RequestPlace();
    void FaceGraphics();

    bool moveToStart = false;
    bool lastInterpolation = true;
    float currentAcceleration = 0;
    engine::Vec3 graphicsLastPosition;
};

}  // namespace Ruvek
