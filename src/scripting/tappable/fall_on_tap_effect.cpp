/*
 * Turns a tap into one fall, computed in full at the moment of the tap. A ray along gravity finds
 * the landing point, and a tween then moves and turns the node until the component disables
 * itself.
 */
#include "scripting/tappable/fall_on_tap_effect.h"

#include "engine/content/type.h"
#include "engine/physics/physics.h"

namespace Ruvek {
namespace {

constexpr float kLongestDrop = 10;

}  // namespace

RUVEK_REGISTER(FallOnTapEffect);

void FallOnTapEffect::Describe(engine::Type<FallOnTapEffect>& type) {
    type.Field("raycastMask", &FallOnTapEffect::raycastMask)
        .Field("easing", &FallOnTapEffect::easing)
        .Field("speed", &FallOnTapEffect::speed)
        .Field("rotation", &FallOnTapEffect::rotation)
        .Field("tapable", &FallOnTapEffect::tapable)
        .Field("onClick", &FallOnTapEffect::onClick);
}

void FallOnTapEffect::OnPointerDown(const engine::Pointer& pointer) {
    // The tween is never cleared, so this stays true after landing too. A tap that finds no ground
    // creates none, and a later tap can try again.
    const bool falling = tween.has_value();
    if (!tapable || !pointer.IsPrimary() || falling) return;
    onClick(pointer);

    const engine::Vec3 startPosition = GetNode().Position();
    const engine::Hit ground = engine::Physics::CastRay(startPosition, engine::Normalized(engine::Physics::Gravity()),
                                                        kLongestDrop, raycastMask);
    if (!ground) return;
    // The hit lies in the plane; the node keeps its own depth.
    const engine::Vec3 endPosition(ground.point, startPosition.z);

    // Speed sets the total time, whatever the curve: a drop of 4 at speed 5 takes 0.8 seconds.
    tween.emplace(*this, ground.distance / speed, easing);
    tween->target = this;
    // Start and end are captured by value because the update runs long after this call has
    // returned.
    tween->OnUpdate = [=, this, startRotation = GetNode().Angle()](TinyTween& drop) {
        GetNode().SetPosition(engine::Mix(startPosition, endPosition, drop.easingProgress()));
        GetNode().SetAngle(startRotation + rotation * drop.easingProgress());
    };
    tween->OnComplete = [this](TinyTween&) { SetEnabled(false); };
}

}  // namespace Ruvek
