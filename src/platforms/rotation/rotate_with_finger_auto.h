#pragma once

#include "platforms/rotation/rotate_with_finger.h"

namespace Ruvek {

/// A wheel on a spring: left alone, it runs back to one of its limits.
class RotateWithFingerAuto : public RotateWithFinger {
public:
    static void Describe(engine::Type<RotateWithFingerAuto>& type);

    void OnDrag(const engine::Pointer& pointer) override;

    /// Degrees a second.
    float autoSpeed = 0;
    /// The progress that it must be wound past for its return to count as a hit.
    float springTolerance = 0.5f;
    engine::Event<> onSpringHit;

private:
    void OnFrame() override;

    void WatchSpring();

    bool springRunning = false;
};

}  // namespace Ruvek
