#pragma once

#include "scripting/tutorials/arc_tutorial.h"

namespace Ruvek {

class SwingPlatform;

/// The hand sways below this node like a pendulum, one way `speed` times a second. A swing at rest is at 270 degrees.
class SwingTutorialTrigger : public ArcTutorial {
public:
    static void Describe(engine::Type<SwingTutorialTrigger>& type);

    engine::Ref<SwingPlatform> swing;

private:
    float WatchedAngle() const override;
    void Demonstrate() override;
};

}  // namespace Ruvek
