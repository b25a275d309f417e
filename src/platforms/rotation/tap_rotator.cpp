/*
 * Takes presses and eases the node, while subclasses decide what a step is, whether taps count and
 * in which space the angle holds.
 */
#include "platforms/rotation/tap_rotator.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

constexpr float kEasingRate = 10;

}  // namespace

RUVEK_REGISTER(TapRotator);

void TapRotator::Describe(engine::Type<TapRotator>& type) {
    type.Field("onTap", &TapRotator::onTap)
        .Field("onStep", &TapRotator::onStep)
        .Operation("NextStep", &TapRotator::NextStep);
}

void TapRotator::OnPointerDown(const engine::Pointer& pointer) {
    if (!pointer.IsPrimary() || !TakesTaps()) return;
    NextStep();
    onTap();
}

void TapRotator::OnFrame() {
    // The share is of what is left, so the turn slows as it nears the target: a frame of 0.02 s
    // covers a fifth of the remaining way.
    Approach(kEasingRate * engine::Clock::Delta());
}

void TapRotator::Approach(float share) {
    engine::Node& node = GetNode();
    const engine::Quat target = engine::AboutZ(targetRotation);
    if (Space() == SpaceType::LOCAL) {
        node.SetLocalRotation(engine::Lerp(node.LocalRotation(), target, share));
    } else {
        node.SetRotation(engine::Lerp(node.Rotation(), target, share));
    }
}

}  // namespace Ruvek
