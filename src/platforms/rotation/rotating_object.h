/*
 * Carries the inherited rotation over to a plain node: the frame hook advances it, and
 * `TurnTarget` writes `_rotation` as the angle of `targetTransform`, which must be set.
 */
#pragma once

#include "platforms/rotation/rotating_abstract.h"

namespace Ruvek {

/// Turns a node, every frame.
class RotatingObject : public RotatingAbstract {
public:
    static void Describe(engine::Type<RotatingObject>& type);

    engine::Ref<engine::Node> targetTransform;

private:
    void OnFrame() override { Advance(); }
    void TurnTarget() override { targetTransform->SetAngle(_rotation); }
};

}  // namespace Ruvek
