/*
 * Sways the hand along the lower half circle for about two seconds, then releases it and starts
 * over from the left.
 */
#include "scripting/tutorials/swing_tutorial_trigger.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "platforms/swings/swing_platform.h"

namespace Ruvek {
namespace {

using engine::kPi;

constexpr float kSwingingSeconds = 2;

}  // namespace

RUVEK_REGISTER(SwingTutorialTrigger);

void SwingTutorialTrigger::Describe(engine::Type<SwingTutorialTrigger>& type) {
    type.Base<ArcTutorial>().Field("swing", &SwingTutorialTrigger::swing);
}

float SwingTutorialTrigger::WatchedAngle() const {
    return engine::ToDegrees(swing->swingRotation);
}

void SwingTutorialTrigger::Demonstrate() {
    PlayAnimation("drag-swing");
    if (!movingFinger) return;
    if (elapsedTime > kSwingingSeconds) {
        animationTime = 0;
        Release();
    } else {
        // The result runs from -pi to 0. At speed 1, with `direction` true, 0.5 seconds give pi/2
        // - pi = -pi/2, straight below.
        PutHandAt(engine::PingPong(AdvancePhase() * kPi, kPi) - kPi);
    }
    elapsedTime += engine::Clock::Delta();
}

}  // namespace Ruvek
