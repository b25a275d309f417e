#pragma once

#include "engine/math/curve.h"
#include "engine/scene/component.h"
#include "visuals/ropes/still_placer.h"

namespace engine {
class Animator;
class Body;
class CircleCollider;
class PictureDrawer;
}  // namespace engine

namespace Ruvek {

class AnimatedRope;
class AnimatedRopeHandle;

/// A balloon that floats on a springy string, and pops when tapped. What the pop looks like is up to its animator.
class BalloonAnimator : public engine::Component {
public:
    using BalloonEvent = engine::Event<BalloonAnimator&>;

    static void Describe(engine::Type<BalloonAnimator>& type);

    bool interactable() const { return _interactable; }
    void SetInteractable(bool on);
    bool collide() const { return _collide; }
    /// The body is kinematic while it does not collide.
    void SetCollide(bool on);

    void OnTapCollider();
    void OnStateEnterInflate() { OnInflate(*this); }
    void OnStateEnterDeflate() { OnDeflate(*this); }
    void Simulate();

    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override { Simulate(); }
    void OnFrame() override;

    // Laid out for the cache: what the frame and the physics step read comes first, with the state they keep.
    engine::Ref<engine::PictureDrawer> balloonGraphics;
    engine::Ref<AnimatedRopeHandle> ground;
    engine::Ref<AnimatedRopeHandle> midPoint;
    engine::Ref<engine::Body> balloon;
    /// From 0 to 1. It scales the string's length, and through `inflationCurve` the picture.
    float inflation = 1;
    engine::Curve inflationCurve = engine::Curve::Line();
    float ropeLength = 2;
    float ropeSpring = 1;
    /// The share of its speed that it keeps in each physics step.
    float dampening = 0.9f;
    /// Scales the lift.
    float gravity = 1;

private:
    engine::Vec2 balloonVelocity;
    engine::Vec2 ropeVelocity;
    engine::Vec2 midPointDestionation;
    engine::Vec3 balloonOriginalScale;
    StillPlacer midPointPlacer;

public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<AnimatedRope> rope;
    engine::Ref<engine::CircleCollider> balloonCollider;
    engine::Ref<engine::CircleCollider> tapCollider;
    BalloonEvent OnInflate;
    BalloonEvent OnDeflate;
    BalloonEvent onPop;

private:
    void ApplyCollide();
    engine::Vec3 MidPointTarget() const;

    bool _interactable = true;
    bool _collide = true;
};

}  // namespace Ruvek
