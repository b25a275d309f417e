#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

class b2DistanceJoint;

namespace engine {

class Body;

/// Keeps its node's body at a distance from another, as a rod or as a spring. The two do not hit each other.
/// It does nothing while either is missing or inactive.
class Joint final : public Component {
public:
    static void Describe(Type<Joint>& type);

    Ref<Body> other;
    /// Where it holds each body, relative to that body's pose.
    Vec2 anchor;
    Vec2 otherAnchor;
    float length = 1;
    /// Replaces `length` by the distance it finds when it takes hold.
    bool measureLength = false;
    /// Swings a second; 0 makes a rigid rod.
    float frequency = 0;
    /// From 0, swinging for ever, to 1, settling without a swing.
    float dampingRatio = 0;

private:
    friend class Body;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    void PrepareStep();
    bool IsAsDescribed() const;
    void TakeHold();
    void LetGo();

    Ref<Body> body;
    b2DistanceJoint* solverJoint = nullptr;
};

}  // namespace engine
