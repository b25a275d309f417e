#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"
#include "platforms/i_teleportable.h"

namespace engine {
class Body;
class Collider;
}  // namespace engine

namespace Ruvek {

class RVKCharacterController;

/// Anything that the hero can stand on and be carried by.
///
/// A platform is moved by request: a driver asks for a position or rotation in every physics step, and the body gets
/// the velocity that arrives there in one. Riders are given the same motion. Without a body, the node is placed.
class CorePlatform : public engine::Component, public ITeleportable {
public:
    /// Platforms step after their drivers, which keep the default order, and before their riders.
    static constexpr int kStepOrder = 100;

    static void Describe(engine::Type<CorePlatform>& type);
    /// One to a node: a second one would stop the body in each step that the first one moves it.
    void CheckContent() override;

    engine::Vec2 position() const;
    void SetPosition(engine::Vec2 value);
    float positionX() const { return position().x; }
    void SetPositionX(float value);
    float positionY() const { return position().y; }
    void SetPositionY(float value);
    /// In degrees. A request is not wrapped: from 10 to 350 is a turn of 340.
    float rotation() const;
    void SetRotation(float value);
    engine::Vec2 velocity() const;
    /// This is no request, so the next step slows it by `preserveVelocity`.
    void SetVelocity(engine::Vec2 value);

    /// Where the body was two recorded steps ago.
    engine::Vec2 lastPosition() const { return _positionBuffer.back(); }
    bool occupied() const { return !characters.empty(); }

    /// Takes the riders along.
    void Teleport(engine::Vec2 position) override;
    void Teleport(engine::Vec2 position, bool children);

    /// The hero's ground rays send this; the platform answers with "EnterPlatform".
    void OnPlatformTouched(RVKCharacterController& character);
    void CharacterEnter(RVKCharacterController& character);
    void CharacterExit(RVKCharacterController& character);
    /// The velocity that a rider gets in this step, and its turn in degrees a second.
    virtual engine::Vec2 MoveCharacter(RVKCharacterController& character, float& angularSpeed);

    // What every physics step reads comes first, so that it takes as few cache lines as it can.

    /// If the scene leaves it empty, the body of the node's collider.
    engine::Ref<engine::Body> masterRigidBody;
    /// The share of its velocity that the body keeps in a step without a request.
    float preserveVelocity = 0;
    float preserveAngularVelocity = 0;
    /// Skips that slowing.
    bool disableRigidBodyUpdate = false;
    /// Whether there was a request since the last physics step.
    bool positionChanged = false;
    bool rotationChanged = false;
    /// The body's rotation at the start of the last physics step.
    float lastRotation = 0;

protected:
    static constexpr int _positionBufferLength = 3;
    static constexpr int _rotationBufferLength = 3;

    /// Newest first.
    std::array<engine::Vec2, _positionBufferLength> _positionBuffer{};
    std::array<float, _rotationBufferLength> _rotationBuffer{};

public:
    bool affectCharacters = true;
    /// For a body that the solver moves: riders get the motion it was seen to make, and are not turned.
    bool simulate = false;

    engine::Event<RVKCharacterController&> onCharacterEnter;
    engine::Event<RVKCharacterController&> onCharacterExit;

    /// The latest requests.
    engine::Vec2 moveToPosition;
    float moveToRotation = 0;
    engine::Ref<engine::Collider> mainCollider2D;
    /// The riders, in the order they came. Destroyed ones stay until somebody enters or leaves.
    engine::List<engine::Ref<RVKCharacterController>> characters;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

    /// Records one more step, or with `all` replaces the whole history.
    void FillPositionBuffers(engine::Vec2 position, bool all);
    void FillRotationBuffers(float rotation, bool all);

private:
    void ForgetHistory();
    void RequestAxis(int axis, float value);
    void TeleportRiders(engine::Vec2 offset);
    engine::Routine TeleportCoroutine();
    void RestoreInterpolation();

    engine::RoutineHandle teleporting;
    std::optional<bool> interpolationToRestore;
};

}  // namespace Ruvek
