#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Floats and tilts its targets to and fro around the poses they start in. One way takes a unit of its clock.
class Levitation : public engine::Component {
public:
    static void Describe(engine::Type<Levitation>& type);

    void OnStart() override;
    void OnFrame() override;

    engine::List<engine::Ref<engine::Node>> targets;
    /// Where both clocks start.
    float timeOffset = 0;

    engine::Curve animationCurve = engine::Curve::Ease();
    float speed = 1;
    /// How far each target is ahead of the one before it.
    float speedOffset = 1;
    engine::Vec3 localStartOffset;
    engine::Vec3 localEndOffset;

    float rotationSpeed = 1;
    float rotationSpeedOffset = 1;
    engine::Curve rotationCurve = engine::Curve::Ease();
    float localStartRotation = 0;
    float localEndRotation = 0;

    /// Takes a random share of each of the three offsets.
    bool randomizeOffsets = false;

private:
    engine::List<engine::Vec3> originalLocalPositions;
    engine::List<float> originalLocalRotations;
    float elaspedMoveTime = 0;
    float elaspedRotateTime = 0;
};

}  // namespace Ruvek
