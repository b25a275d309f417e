#include "engine/animation/animation_driver.h"

#include <utility>

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "engine/ui/canvas/canvas.h"

namespace engine {
namespace {

/// Plain pointers, since a driver leaves in `OnDisable`, which it always hears before it dies; a frame then reads
/// no slots to find them.
Static<List<AnimationDriver*>> liveDrivers;

}  // namespace

void AnimationDriver::Describe(Type<AnimationDriver>& type) {
    type.Field("speed", &AnimationDriver::speed)
        .Field("unscaledTime", &AnimationDriver::unscaledTime)
        .Order(kEngineOrder);
}

void AnimationDriver::AdvanceAll() {
    // By index: the calls of a clip may add to the list.
    for (int i = 0; i < liveDrivers->Count(); ++i) {
        AnimationDriver* driver = (*liveDrivers)[i];
        if (!driver || std::exchange(driver->advancedInFrame, Clock::Frame()) == Clock::Frame()) continue;
        const float seconds = driver->unscaledTime.value_or(driver->insideCanvas) ? Clock::RealDelta() : Clock::Delta();
        Guarded(driver, [&] { driver->Advance(seconds * driver->speed); });
    }
    std::erase(*liveDrivers, nullptr);
}

void AnimationDriver::OnEnable() {
    liveDrivers->push_back(this);
    OnAncestryChanged();
}

void AnimationDriver::OnDisable() {
    std::ranges::replace(*liveDrivers, this, nullptr);
}

void AnimationDriver::OnAncestryChanged() {
    insideCanvas = static_cast<bool>(GetNode().FindAbove<Canvas>());
}

}  // namespace engine
