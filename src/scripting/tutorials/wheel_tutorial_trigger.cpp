/*
 * Shows how to turn a wheel by circling the hand, and gives ArcTutorial the wheel's own rotation
 * to watch. The wheel must be set, as it is read without a test.
 */
#include "scripting/tutorials/wheel_tutorial_trigger.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "platforms/rotation/rotate_with_finger.h"

namespace Ruvek {
namespace {

/// From one release to the next.
constexpr float kCycleSeconds = 3;

}  // namespace

RUVEK_REGISTER(WheelTutorialTrigger);

void WheelTutorialTrigger::Describe(engine::Type<WheelTutorialTrigger>& type) {
    type.Base<ArcTutorial>().Field("wheel", &WheelTutorialTrigger::wheel);
}

float WheelTutorialTrigger::WatchedAngle() const {
    return wheel->_rotation;
}

void WheelTutorialTrigger::Demonstrate() {
    PlayAnimation("drag-wheel");
    // A phase of 0.25 puts the hand at a quarter turn, pi / 2. The time is tested before this
    // frame is added, so exactly 3 seconds still moves the hand.
    if (movingFinger) elapsedTime > kCycleSeconds ? Release() : PutHandAt(AdvancePhase() * 2 * engine::kPi);
    elapsedTime += engine::Clock::Delta();
}

}  // namespace Ruvek
