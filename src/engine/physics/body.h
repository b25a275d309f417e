#pragma once

#include <optional>

#include "engine/physics/pose.h"
#include "engine/scene/component.h"

class b2Body;

namespace engine {

/// Makes its node, with the colliders on and below it, one rigid piece. Disabled, it takes them out of the world.
///
/// The body holds the true pose; between physics steps the node shows a blend of the last two. Writing the node's
/// placement puts the body there. Everything works on an inactive body too, and a value that is not finite throws.
class Body final : public Component {
public:
    enum class Motion {
        Dynamic,    ///< Falls, and is stopped and pushed by what it hits.
        Kinematic,  ///< Goes exactly where its velocity says.
        Static,
    };

    static void Describe(Type<Body>& type);

    Vec2 Position();
    /// Places the body and its node at once, and calls off a `MoveTo`.
    void SetPosition(Vec2 position);
    /// In degrees, never wrapped.
    float Rotation();
    void SetRotation(float degrees);

    Vec2 Velocity();
    /// Calls off a `MoveTo`.
    void SetVelocity(Vec2 newVelocity);
    /// In degrees a second.
    float AngularVelocity();
    void SetAngularVelocity(float degreesPerSecond);

    /// Travels there in the next physics step, free of gravity and drag, and then rests. `Velocity` reports the move
    /// until that step's contacts are delivered. A dynamic body is stopped by what is in the way.
    void MoveTo(Vec2 position);
    void TurnTo(float degrees);

    bool IsKinematic() const { return motion == Motion::Kinematic; }
    /// Switches between kinematic and dynamic.
    void SetKinematic(bool kinematic) { motion = kinematic ? Motion::Kinematic : Motion::Dynamic; }

    Motion motion = Motion::Dynamic;
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float gravityScale = 1;
    /// Contacts cannot turn the body; code still can.
    bool lockRotation = false;
    /// When off, the node shows the latest step's pose.
    bool interpolated = true;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    /// How the position, or the rotation, changes.
    template <class T>
    struct Course {
        T VelocityFrom(T now) const;
        T NextAfter(T now) const;
        void Finish(T start);

        T velocity{};
        std::optional<T> target;
        std::optional<T> reported;  // The velocity of the move just made, while its contacts are delivered.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnMoved() override;

    void ReattachColliders();
    void FollowNode();
    void PlaceSolverBody();
    void PrepareStep();
    void ApplyMotion();
    bool IsDisturbed() const;
    void PrepareDynamicStep();
    void FinishStep();
    void ForgetMove();
    void Show(float fraction);
    void RememberNode();

    // What each step and each showing reads comes first, so that a body that has not moved costs few cache lines.
    b2Body* solverBody = nullptr;  // Exists while this component is live.
    bool nodeMoved = false;        // Since it was last given a place.
    Pose pose;
    Pose previous;
    // What the node was last given, so that somebody else's write can be told from our own.
    Pose shown;
    Vec2 shownLocalPosition;
    Quat shownRotation;

    Course<Vec2> travel;
    Course<float> turn;
};

}  // namespace engine
