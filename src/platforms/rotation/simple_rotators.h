#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace Ruvek {

/// The turn of one frame, kept while the frame's angles stay the same, as they mostly do.
class FrameTurn {
public:
    void Spin(engine::Node& node, engine::Vec3 degreesPerSecond, float seconds);

private:
    std::optional<engine::Vec3> degrees;
    engine::Quat turn;
};

/// Spins its node in the picture's plane.
class RotationAnimation : public engine::Component {
public:
    static void Describe(engine::Type<RotationAnimation>& type);

    void SetSpeed(float newSpeed) { speed = newSpeed; }

    /// Degrees a second.
    float speed = 1;

private:
    void OnFrame() override;

    FrameTurn turn;
};

/// Spins its node about its own three axes.
class SimpleAutoRotation : public engine::Component {
public:
    static void Describe(engine::Type<SimpleAutoRotation>& type);

    /// Degrees a second.
    engine::Vec3 Amount{0, 1, 0};

private:
    void OnFrame() override;

    FrameTurn turn;
};

/// The same under another name.
class RotateTransformBehaviour : public SimpleAutoRotation {
public:
    static void Describe(engine::Type<RotateTransformBehaviour>& type);
};

/// Turns its node clockwise by the angle between the x axis and the way to a target: it faces one that is below it.
/// Without a target it stays as it is.
class RotateByPosition : public engine::Component {
public:
    static void Describe(engine::Type<RotateByPosition>& type);

    engine::Ref<engine::Node> m_TargetPosition;

private:
    void OnWake() override { Face(); }
    void OnFrame() override { Face(); }

    void Face();

    /// The placements of both nodes when the last turn began.
    struct Seen {
        engine::RefBase target;
        unsigned targetPlacement = 0;
        unsigned placement = 0;
    };
    std::optional<Seen> seen;
};

/// Turns its node smoothly when asked to.
class RotateOnCall : public engine::Component {
public:
    static void Describe(engine::Type<RotateOnCall>& type);

    void rotate() { Turn(m_TargetRotation); }
    void rotateInverse() { Turn(-m_TargetRotation); }

    engine::Vec3 m_TargetRotation;
    float m_Duration = 0;
    /// Turn by the angles instead of to them.
    bool m_AdditionalRotation = false;

private:
    void Turn(engine::Vec3 angles);
};

}  // namespace Ruvek
