/*
 * Floats a balloon on a string with velocities that it keeps itself. In each physics step Simulate
 * moves the balloon's body and works out where the middle of the string should go next. OnFrame
 * then eases the middle handle towards that destination and scales the picture. The next step
 * reads the handle's eased place back, so the two feed each other. OnWake has to come first, since
 * it keeps the scale that OnFrame multiplies.
 */
#include "visuals/ropes/balloon_animator.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/vector/picture_drawer.h"
#include "engine/scene/clock.h"
#include "visuals/ropes/animated_rope.h"
#include "visuals/ropes/animated_rope_handle.h"

namespace Ruvek {
namespace {

using engine::Vec2;

constexpr float kLiftPerStep = 0.01f;
constexpr float kMidPointEasing = 10;

}  // namespace

RUVEK_REGISTER(BalloonAnimator);

void BalloonAnimator::Describe(engine::Type<BalloonAnimator>& type) {
    type.Field("animator", &BalloonAnimator::animator)
        .Field("balloonGraphics", &BalloonAnimator::balloonGraphics)
        .Field("ground", &BalloonAnimator::ground)
        .Field("midPoint", &BalloonAnimator::midPoint)
        .Field("rope", &BalloonAnimator::rope)
        .Field("balloon", &BalloonAnimator::balloon)
        .Field("balloonCollider", &BalloonAnimator::balloonCollider)
        .Field("tapCollider", &BalloonAnimator::tapCollider)
        .Field("inflation", &BalloonAnimator::inflation)
        .Field("inflationCurve", &BalloonAnimator::inflationCurve)
        .Field("ropeLength", &BalloonAnimator::ropeLength)
        .Field("ropeSpring", &BalloonAnimator::ropeSpring)
        .Field("dampening", &BalloonAnimator::dampening)
        .Field("gravity", &BalloonAnimator::gravity)
        .Property("interactable", &BalloonAnimator::interactable, &BalloonAnimator::SetInteractable)
        .Property("collide", &BalloonAnimator::collide, &BalloonAnimator::SetCollide)
        .Field("OnInflate", &BalloonAnimator::OnInflate)
        .Field("OnDeflate", &BalloonAnimator::OnDeflate)
        .Field("onPop", &BalloonAnimator::onPop)
        .Operation("OnTapCollider", &BalloonAnimator::OnTapCollider)
        .Operation("OnStateEnterInflate", &BalloonAnimator::OnStateEnterInflate)
        .Operation("OnStateEnterDeflate", &BalloonAnimator::OnStateEnterDeflate);
}

void BalloonAnimator::SetInteractable(bool on) {
    // Before waking only the field changes; OnWake passes it on to the collider.
    if (std::exchange(_interactable, on) != on && HasWoken()) tapCollider->SetEnabled(on);
}

void BalloonAnimator::SetCollide(bool on) {
    if (std::exchange(_collide, on) != on && HasWoken()) ApplyCollide();
}

void BalloonAnimator::ApplyCollide() {
    balloonCollider->SetEnabled(_collide);
    balloon->SetKinematic(!_collide);
}

void BalloonAnimator::OnTapCollider() {
    onPop(*this);
    animator->Fire("Pop");
}

void BalloonAnimator::OnWake() {
    balloonOriginalScale = balloonGraphics->GetNode().LocalScale();
    tapCollider->SetEnabled(_interactable);
    ApplyCollide();
}

void BalloonAnimator::OnEnable() {
    balloonVelocity = {};
    ropeVelocity = {};
    // The destination must be set before MidPointTarget reads it. The handle jumps there, so it
    // does not ease in from an old place.
    midPointDestionation = (balloon->Position() + ground->GetNode().Position2D()) / 2.f;
    midPoint->GetNode().SetPosition(MidPointTarget());
}

void BalloonAnimator::Simulate() {
    const Vec2 body = balloon->Position();
    const Vec2 middle = midPoint->GetNode().Position2D();
    const Vec2 root = ground->GetNode().Position2D();
    // The string pulls only when taut. With `ropeLength` 2, `inflation` 0.5 and a distance of 1.5,
    // the stretch is 0.5; at a distance of 0.8 it is 0.
    const float stretch = std::max(0.f, engine::Distance(root, body) - ropeLength * inflation);

    balloonVelocity -= engine::Physics::Gravity() * gravity * kLiftPerStep;
    balloonVelocity -= engine::Normalized(body - root) * stretch * ropeSpring;
    balloonVelocity *= dampening;
    // This spring has no slack: it pulls the middle towards the halfway point at any distance.
    ropeVelocity += ((body + root) / 2.f - middle) * ropeSpring;
    ropeVelocity *= dampening;

    balloon->MoveTo(body + balloonVelocity * engine::Clock::kPhysicsStep);
    midPointDestionation = middle + ropeVelocity * engine::Clock::kPhysicsStep;
}

void BalloonAnimator::OnFrame() {
    const float destinationInflation = inflationCurve.At(inflation);
    // Scaled from the kept original, so the factor does not pile up from frame to frame.
    balloonGraphics->GetNode().SetLocalScale(balloonOriginalScale * destinationInflation);

    engine::Node& middle = midPoint->GetNode();
    const engine::Vec3 eased =
        engine::Lerp(middle.Position(), MidPointTarget(), engine::Clock::Delta() * kMidPointEasing);
    midPointPlacer.Place(middle, eased);
}

engine::Vec3 BalloonAnimator::MidPointTarget() const {
    // The simulation is flat, so the depth comes from this component's node.
    return {midPointDestionation, GetNode().Position().z};
}

}  // namespace Ruvek
