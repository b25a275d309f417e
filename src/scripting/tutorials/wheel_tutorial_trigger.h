#pragma once

#include "scripting/tutorials/arc_tutorial.h"

namespace Ruvek {

class RotateWithFinger;

/// The hand circles a wheel, `speed` times a second.
class WheelTutorialTrigger : public ArcTutorial {
public:
    static void Describe(engine::Type<WheelTutorialTrigger>& type);

    engine::Ref<RotateWithFinger> wheel;

private:
    float WatchedAngle() const override;
    void Demonstrate() override;
};

}  // namespace Ruvek
