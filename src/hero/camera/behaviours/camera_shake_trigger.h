#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Lets a scene shake the camera. Each frame jolts it, and the active behaviour settles it back.
class CameraShakeTrigger : public engine::Component {
public:
    static void Describe(engine::Type<CameraShakeTrigger>& type);

    /// Does nothing on an inactive node.
    void ShakeCamera();

    void OnDeactivated() override { CutOff(); }
    void OnDestroy() override { CutOff(); }

    float duration = 0.5f;
    /// The greatest jolt, in world units.
    float intensity = 0.03f;

private:
    engine::Routine Shake();
    /// The last jolt would otherwise be added in every frame from now on.
    void CutOff();

    int shakesRunning = 0;
};

}  // namespace Ruvek
