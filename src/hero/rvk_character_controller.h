#pragma once

#include <array>
#include <string>

#include "engine/math/curve.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "platforms/i_teleportable.h"

namespace engine {
class Body;
class CircleCollider;
class PolygonCollider;
}  // namespace engine

namespace Ruvek {

class CorePlatform;
class RVKAnimationController;
class RVKInput;
class RVKRenderer;

/// A platform that carries the hero, and whether the hero touched it in this step.
struct OccupiedPlatform {
    engine::Ref<CorePlatform> platform;
    bool occupied = false;
};

/// Walks and jumps the dog. Each physics step it feels its way with rays, works out a displacement, and asks its body
/// to make it; the solver only stops it at walls. Its node needs a dynamic body and a polygon collider.
///
/// Commands gather during a frame, are latched at its end, and drive every step until the next latch.
class RVKCharacterController : public engine::Component, public ITeleportable {
public:
    /// What the hero felt in the last physics step. Times are in the hero's own seconds.
    struct RVKCharacterState {
        /// Clears what each step finds anew.
        void Reset();
        std::string ToString() const;

        bool left = false;
        bool right = false;
        bool above = false;
        bool below = false;
        bool becameGroundedThisFrame = false;
        bool wasGroundedLastFrame = false;
        float ungroundedTime = 0;
        float wasUngroundedTime = 0;  ///< The length of the latest flight, kept after landing.
        float groundedTime = 0;
        float wasGroundedTime = 0;
        engine::Vec2 groundNormal;
        engine::Vec2 distantGroundNormal;  ///< Smoothed over steps, and not of unit length.
        float slopeAngle = 0;              ///< In radians.
        float slopeFriction = 0;           ///< The slope as a share of `slopeWalkLimit`.
        bool standindOnLeftSide = false;
        bool standindOnRightSide = false;
        bool standingOnCenter = false;
    };

    /// The corners, in the world, of the box that the rays start from.
    struct CharacterRaycastOrigins {
        engine::Vec2 topRight;
        engine::Vec2 topLeft;
        engine::Vec2 bottomRight;
        engine::Vec2 bottomLeft;
    };

    /// The gaps between the rays along a side, so there is one ray more.
    static constexpr int groundRays = 4;
    static constexpr int sideRays = 2;
    static constexpr float groundRayDistanceMin = 0.05f;
    static constexpr float groundRayDistanceMax = 0.5f;
    static constexpr float defaultGroundRayLength = 1;

    static void Describe(engine::Type<RVKCharacterController>& type);

    // Commands.

    /// To be called in every frame that a direction is held.
    void MoveHorizontal(float h);
    virtual void Jump();
    /// A bounce: a jump from the ground, `power` times as strong.
    void Jump(float power);
    virtual void JumpPressed() {}
    virtual void JumpReleased() {}
    /// Drops through one-way platforms.
    void Fall();
    /// An acceleration for the next step. It replaces one that is waiting.
    void AddForce(engine::Vec2 force) { addedForce = force; }
    /// An offset for the next step. It replaces one that is waiting.
    void Push(engine::Vec2 offset) { pushVector = offset; }
    /// Drops the commands given and latched so far, at most once a frame.
    void FrameReset();
    void Teleport(engine::Vec2 position) override;
    engine::Vec2 position();
    /// The body travels there in the next physics step.
    void SetPosition(engine::Vec2 value);

    // Resets.

    void ResetJump();
    void ResetVelocity();
    void DampenVelocity(float factor);
    /// Stands the hero upright against gravity.
    void ResetRotation();
    void DisableAllTriggers();
    void EnableAllTriggers();
    /// Takes the direction of the world's gravity; the hero does so only when it is enabled.
    void UpdateGravity();
    /// Notes that the hero respawned just now.
    void RespawnTime();

    // State.

    virtual RVKCharacterState CollisionState() const { return collisionState; }
    virtual bool isGrounded() const { return collisionState.below; }
    virtual bool jumped() const { return jumpedTime != 0 || _jumped; }
    /// In units a physics step, not a second, and without the carry of platforms.
    engine::Vec2 velocity() const { return lastRigidbodyVelocity; }
    virtual engine::Vec2 velocityForAnimationController() const { return velocity(); }
    engine::Ref<engine::Body> rigidBody2D();

    // Input sources.

    /// Whether any source may drive the hero.
    bool inputControled() const;
    void SetInputControled(bool value);
    void EnablePlayerInput(bool value) { SetInputControled(value); }
    engine::Ref<RVKInput> AddInput(engine::Ref<RVKInput> input);
    /// Also destroys the source.
    engine::Ref<RVKInput> RemoveInput(engine::Ref<RVKInput> input);
    void RemoveAllInputs();
    template <class T>
    engine::Ref<T> GetInput() const {
        for (const auto& input : rvkInput) {
            if (const engine::Ref<T> match = input.template As<T>()) return match;
        }
        return {};
    }
    /// Picks the sources anew if a pad came or went. A hero without control stays so.
    void UpdateJoysticks();
    /// Replaces the sources by fresh ones for the devices at hand, which gives the player control.
    void UpdatePlayerInput();

    // Riding.

    /// A platform's answer to being stood on.
    void EnterPlatform(CorePlatform& platform);
    void ExitPlatform(CorePlatform& platform);

    // Set-up.

    /// Finds the body and the collider, for a hero that has not woken yet.
    void InitCharacter();
    void SetRvkRenderer(const engine::Ref<RVKRenderer>& renderer);
    void replaceRigidbody(const engine::Ref<engine::Body>& body);

    /// Sorts the values from `left` to `right`, both included.
    static void QuickSort(engine::List<float>& values, int left, int right);

    /// When off, the hero still feels the world but leaves its body alone.
    bool simulate = true;
    /// Top speed is this over 1 - `airResistance`, in units a second.
    float horizontalSpeed = 1;
    float horizontalAccelerationGrounded = 1;
    float horizontalAccelerationUngrounded = 1;
    /// A press this long before landing still jumps.
    float ungroundedJumpDelayTolerance = 0.2f;
    /// So does one this long after leaving the ground.
    float groundedJumpDelayTolerance = 0.2f;
    float jumpPower = 1;
    /// A factor on the running jump only.
    float internalJumpPower = 1;
    float jumpDuration = 0.3f;
    /// The upward push over the course of a jump.
    engine::Curve jumpCurve = engine::Curve::Line();
    /// The slope, in degrees, at which walking uphill comes to nothing.
    float slopeWalkLimit = 45;
    /// The share of that slope from which the ground pulls the hero down.
    float slopeSlideLimit = 0.5f;
    engine::Curve slopeSlideCurve = engine::Curve::Line();
    /// The share of its displacement that the hero keeps from step to step.
    float airResistance = 0.9f;
    float rotationSpeed = 5;
    engine::LayerMask platformMask;
    /// The zones that are told the hero has left when it dies.
    engine::LayerMask triggerMask;
    engine::LayerMask oneWayPlatformMask;
    engine::Rect colliderRect{-0.25f, 0, 0.5f, 0.5f};
    float skinWidth = 0.02f;
    /// On top of the game's.
    float timeScale = 1;
    engine::Ref<engine::CircleCollider> trigger;
    engine::Ref<engine::Collider> killZone;
    engine::Ref<RVKRenderer> rvkRenderer;
    engine::Ref<RVKAnimationController> rvkAnimationController;

    engine::Event<> onJumped;
    engine::Event<> onGrounded;

    // For others to read.

    engine::List<engine::Ref<RVKInput>> rvkInput;
    engine::Vec2 inputVelocity;
    /// The signs of the latest commands.
    engine::Vec2 rawInputDirection{1, 0};
    float jumpedTime = 0;
    /// In real seconds since start-up.
    float lastRespawnTime = 0;
    bool beingDestroyed = false;
    /// From left to right, as of the last step that cast them.
    std::array<engine::Hit, groundRays + 1> groundRaycastHits;

protected:
    static constexpr float defaultGravityScaleGrounded = 0.1f;
    static constexpr float defaultGravityScaleUngrounded = 0.025f;

    void OnWake() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    /// All of waking but the choice of input sources.
    void SetUpCharacter();
    virtual void UpdateCollider();
    virtual void ResolveJump();
    /// The hero has no speed limit.
    virtual engine::Vec2 ClampedVelocity(engine::Vec2 velocity) const { return velocity; }

    engine::Vec2 addedForce;
    float gravityScale = 1;
    /// A jump is requested or running.
    bool _jumped = false;
    /// Jump was pressed in the air.
    bool delayedJump = false;

private:
    static constexpr float minUngroundedTime = 0.15f;
    static constexpr float fallDuration = 0.05f;

    /// One physics step in the hero's own seconds.
    float StepTime() const;
    engine::Vec2 ToBodyAxes(engine::Vec2 vector);
    engine::Vec2 FromBodyAxes(engine::Vec2 vector);
    void SwitchTriggers(bool on);
    void CommandJump();
    void LatchInput();

    void InitRaycastOrigins();
    engine::Hit CastFromFeet(int ray, float length, engine::LayerMask mask) const;
    void ResolveGround();
    void CastGroundRays();
    void TouchPlatform(engine::Node& ground);
    void LeaveUntouchedPlatforms();
    void AverageGroundNormals();
    void CountGroundTime();
    void ResolveSides();
    static bool ResolveSide(float rayCasts, engine::Vec2 direction, float distance, engine::Vec2 originStart,
                            engine::Vec2 originEnd, engine::LayerMask layerMask);
    void ResolveOneWayPlatforms();

    void ResolveRotation();
    void LeanTowardGroundBelow(float rate);
    void ResolveSlopes();
    void EndJumpOnContact();
    void AcceptEarlyOrLatePress();
    void AdvanceJump();
    void ClearJumpCourse();
    void ResolveVelocity();
    void AddPlatformCarry();
    void Integrate();

    RVKCharacterState collisionState;
    engine::List<OccupiedPlatform> _occupiedPlatforms;
    engine::Ref<engine::Body> _rigidBody2D;
    engine::Ref<engine::Body> _rigidBody2DBackup;
    engine::Ref<engine::PolygonCollider> collider2D;

    engine::Vec2 rawInputVelocity;
    bool inputChanged = false;
    engine::Vec2 lastInputVelocity;
    engine::Vec2 inputDirection;
    engine::Vec2 lastInputDirection;
    int lastResetedFrame = -1;
    int lastFixedUpdateFrame = -1;
    int joystickCount = 0;

    engine::Vec2 rigidbodyVelocity;
    engine::Vec2 lastRigidbodyVelocity;
    engine::Vec2 pushVector;
    engine::Vec2 lastPosition;
    float _rigidBody2DRotation = 0;
    engine::Vec2 _transformUp{0, 1};
    engine::Vec2 _transformRight{1, 0};
    // Upright from the start: the first spawn resets the rotation of a hero that was never enabled.
    engine::Vec2 gravityNormal{0, 1};
    float gravityAngle = engine::kPi / 2;
    engine::Vec2 slopeGravityNormal;

    float jumpProgress = 0;
    float jumpVelocity = 0;
    float timeJumpPressed = 0;
    bool groundedTriggered = false;
    bool isFallingThruPlatform = false;
    float fallProgress = 0;

    CharacterRaycastOrigins _raycastOrigins;
    float groundRayLength = defaultGroundRayLength;
    std::array<engine::Hit, 4> _orentationRaycastHits;
    std::array<engine::Hit, 4> _overlapCircle;
    engine::Vec2 groundNormal;
    int groundNormalTotal = 0;
    engine::Vec2 distantGroundNormal;
    int distantGroundNormalTotal = 0;
};

}  // namespace Ruvek
