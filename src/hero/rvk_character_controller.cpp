// The controller's life and the order of its step. The steps themselves are in the files beside this one.
#include "hero/rvk_character_controller.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/polygon_collider.h"
#include "engine/scene/clock.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/rvk_renderer.h"
#include "platforms/core_platform.h"

namespace Ruvek {

using engine::Ref;
using engine::Vec2;

// Takes the hero from waking to destruction and fixes the order of its physics step. Waking finds
// the body and collider, then picks the input sources; enabling clears velocity and jump. A step
// first senses ground and sides, then works out rotation, slope, jump and velocity from the
// findings, and moves the body near its end. Commands are latched late in the frame, for later
// steps to use. The stages hand their results on through shared fields such as collisionState,
// gravityScale and rigidbodyVelocity, so they can't be reordered freely.
RUVEK_REGISTER(RVKCharacterController);

// The strings are the names under which members are exposed, and they need not match:
// "inputControled" calls the setter, and both overloads of Jump share one name. The hero's step is
// ordered one past that of CorePlatform, whose motion AddPlatformCarry asks for.
void RVKCharacterController::Describe(engine::Type<RVKCharacterController>& type) {
    using Self = RVKCharacterController;
    type.Base<ITeleportable>()
        .Field("simulate", &Self::simulate)
        .Field("horizontalSpeed", &Self::horizontalSpeed)
        .Field("horizontalAccelerationGrounded", &Self::horizontalAccelerationGrounded)
        .Field("horizontalAccelerationUngrounded", &Self::horizontalAccelerationUngrounded)
        .Field("ungroundedJumpDelayTolerance", &Self::ungroundedJumpDelayTolerance)
        .Field("groundedJumpDelayTolerance", &Self::groundedJumpDelayTolerance)
        .Field("jumpPower", &Self::jumpPower)
        .Field("internalJumpPower", &Self::internalJumpPower)
        .Field("jumpDuration", &Self::jumpDuration)
        .Field("jumpCurve", &Self::jumpCurve)
        .Field("slopeWalkLimit", &Self::slopeWalkLimit)
        .Field("slopeSlideLimit", &Self::slopeSlideLimit)
        .Field("slopeSlideCurve", &Self::slopeSlideCurve)
        .Field("airResistance", &Self::airResistance)
        .Field("rotationSpeed", &Self::rotationSpeed)
        .Field("platformMask", &Self::platformMask)
        .Field("triggerMask", &Self::triggerMask)
        .Field("oneWayPlatformMask", &Self::oneWayPlatformMask)
        .Field("colliderRect", &Self::colliderRect)
        .Field("skinWidth", &Self::skinWidth)
        .Field("timeScale", &Self::timeScale)
        .Field("trigger", &Self::trigger)
        .Field("killZone", &Self::killZone)
        .Field("rvkRenderer", &Self::rvkRenderer)
        .Field("rvkAnimationController", &Self::rvkAnimationController)
        .Operation("MoveHorizontal", &Self::MoveHorizontal)
        .Operation("Jump", engine::Overload<>(&Self::Jump))
        .Operation("Jump", engine::Overload<float>(&Self::Jump))
        .Operation("Fall", &Self::Fall)
        .Operation("AddForce", &Self::AddForce)
        .Operation("Push", &Self::Push)
        .Operation("FrameReset", &Self::FrameReset)
        .Operation("Teleport", &Self::Teleport)
        .Operation("ResetJump", &Self::ResetJump)
        .Operation("ResetVelocity", &Self::ResetVelocity)
        .Operation("DampenVelocity", &Self::DampenVelocity)
        .Operation("ResetRotation", &Self::ResetRotation)
        .Operation("DisableAllTriggers", &Self::DisableAllTriggers)
        .Operation("EnableAllTriggers", &Self::EnableAllTriggers)
        .Operation("UpdateGravity", &Self::UpdateGravity)
        .Operation("EnablePlayerInput", &Self::EnablePlayerInput)
        .Operation("inputControled", &Self::SetInputControled)
        .Operation("EnterPlatform", &Self::EnterPlatform)
        .Operation("ExitPlatform", &Self::ExitPlatform)
        .Order(engine::Hook::PhysicsStep, CorePlatform::kStepOrder + 1);
}

// Leaves out wasGroundedLastFrame, the times and distantGroundNormal, because those carry over
// from one step to the next.
void RVKCharacterController::RVKCharacterState::Reset() {
    left = right = above = below = becameGroundedThisFrame = false;
    standindOnLeftSide = standindOnRightSide = standingOnCenter = false;
    slopeAngle = slopeFriction = 0;
    // Under gravity (0, -10) this gives (0, -1), the reverse of a flat floor's normal.
    // ResolveSlopes reads the normal only when the hero is grounded.
    groundNormal = engine::Normalized(engine::Physics::Gravity());
}

std::string RVKCharacterController::RVKCharacterState::ToString() const {
    return fmt::format(
        "[RVKCharacterState] right: {0}, left: {1}, above: {2}, below: {3},\n"
        "groundNormal: {4}, slopeAngle: {5}, slopeFriction: {6}, wasGroundedLastFrame: {7}, "
        "becameGroundedThisFrame: {8}\n"
        "standLeft: {9}, standCenter: {10}, standRight: {11}",
        right, left, above, below, fmt::format("({}, {})", groundNormal.x, groundNormal.y), slopeAngle, slopeFriction,
        wasGroundedLastFrame, becameGroundedThisFrame, standindOnLeftSide, standingOnCenter, standindOnRightSide);
}

void RVKCharacterController::OnWake() {
    SetUpCharacter();
    UpdatePlayerInput();
}

void RVKCharacterController::SetUpCharacter() {
    engine::Node& node = GetNode();
    node.SetPosition(engine::ToVec3(node.Position2D()));
    SceneManager::AddPlayer(this);
    // Room for one platform per ground ray, which is groundRays + 1 = 5.
    _occupiedPlatforms.reserve(groundRaycastHits.size());
    InitCharacter();
    UpdateCollider();
    // Passes the field to its own setter, so that a renderer assigned beforehand gets its Init
    // call.
    SetRvkRenderer(rvkRenderer);
    _transformUp = Vec2(node.Up());
    lastPosition = position();
    RespawnTime();
}

void RVKCharacterController::InitCharacter() {
    _rigidBody2D = Get<engine::Body>();
    collider2D = Get<engine::PolygonCollider>();
}

void RVKCharacterController::SetRvkRenderer(const Ref<RVKRenderer>& renderer) {
    rvkRenderer = renderer;
    if (rvkRenderer) rvkRenderer->Init();
}

void RVKCharacterController::OnEnable() {
    UpdateGravity();
    ResetVelocity();
    ResetJump();
    UpdateJoysticks();
}

void RVKCharacterController::OnPhysicsStep() {
    // Tells OnLateFrame that this frame had a step, which is its condition for latching new
    // commands.
    lastFixedUpdateFrame = engine::Clock::Frame();
    // Must come before Reset, which clears `below`. The other way round, ResolveJump would lose
    // the one step of grace in which a press still counts after the ground is gone.
    collisionState.wasGroundedLastFrame = collisionState.below;
    collisionState.Reset();
    lastRigidbodyVelocity = rigidbodyVelocity;
    // A push shifts the starting point and not the velocity. An offset of (0.5, 0) therefore moves
    // the target by 0.5 once and leaves no speed behind.
    lastPosition = position() + pushVector;
    _transformUp = Vec2(GetNode().Up());
    _transformRight = Vec2(GetNode().Right());

    InitRaycastOrigins();
    ResolveGround();
    ResolveSides();
    ResolveRotation();
    // Runs before ResolveJump, which sets gravityScale to 0 during a jump, and before
    // ResolveVelocity, which needs the slope angle and the input already slowed by the slope.
    ResolveSlopes();
    ResolveJump();
    ResolveVelocity();
    ResolveOneWayPlatforms();
    if (simulate) Integrate();

    // Cleared even when `simulate` is off, so forces and pushes given meanwhile are dropped and
    // don't pile up.
    addedForce = pushVector = {};
    // ResolveVelocity compares these with the next step's input to notice a turn or a stop.
    lastInputDirection = inputDirection;
    lastInputVelocity = inputVelocity;
}

// If frames 10 and 12 have a step and 11 has none, a jump pressed in frame 11 stays gathered until
// the end of frame 12.
void RVKCharacterController::OnLateFrame() {
    UpdateJoysticks();
    // Commands wait until a step has used the ones latched before.
    if (lastFixedUpdateFrame == engine::Clock::Frame()) LatchInput();
}

void RVKCharacterController::OnDestroy() {
    beingDestroyed = true;
    // With each entry marked as untouched, the usual clean-up after a step lets go of them all.
    for (OccupiedPlatform& entry : _occupiedPlatforms) entry.occupied = false;
    LeaveUntouchedPlatforms();
    SceneManager::RemovePlayer(this);
}

// Looks the body up on demand, so it also works before the hero has woken.
Ref<engine::Body> RVKCharacterController::rigidBody2D() {
    if (!_rigidBody2D) _rigidBody2D = Get<engine::Body>();
    return _rigidBody2D;
}

void RVKCharacterController::replaceRigidbody(const Ref<engine::Body>& body) {
    // Asks through rigidBody2D(), so the node's body is found and kept even if nobody needed it
    // before. After a null `body`, the next such call finds the node's body again.
    _rigidBody2DBackup = rigidBody2D();
    _rigidBody2D = body;
}

Vec2 RVKCharacterController::position() {
    return rigidBody2D()->Position();
}

void RVKCharacterController::SetPosition(Vec2 value) {
    rigidBody2D()->MoveTo(value);
}

// Sets body and node together, so readers of either see the new place at once, and drops the
// velocity so that no old motion continues there. lastPosition keeps the place left behind until
// the next step.
void RVKCharacterController::Teleport(Vec2 position) {
    lastPosition = rigidBody2D()->Position();
    rigidBody2D()->SetPosition(position);
    GetNode().SetPosition(position);
    ResetVelocity();
}

void RVKCharacterController::DisableAllTriggers() {
    SwitchTriggers(false);
}

void RVKCharacterController::EnableAllTriggers() {
    SwitchTriggers(true);
}

void RVKCharacterController::SwitchTriggers(bool on) {
    if (trigger) trigger->GetNode().SetActive(on);
    if (killZone) killZone->GetNode().SetActive(on);
}

void RVKCharacterController::RespawnTime() {
    lastRespawnTime = engine::Clock::RealNow();
}

float RVKCharacterController::StepTime() const {
    // With a physics step of 0.02 s and a timeScale of 0.5 this is 0.01 s, so a jump of 0.3 s
    // takes twice as many steps.
    return engine::Clock::kPhysicsStep * timeScale;
}

void RVKCharacterController::QuickSort(engine::List<float>& values, int left, int right) {
    // Also covers an empty list, passed as 0 and -1, before any element is touched.
    if (left >= right) return;
    // std::sort wants the end one past the last value. Adding 1 to the pointer avoids indexing
    // values[right + 1], which may not exist.
    std::sort(&values[left], &values[right] + 1);
}

}  // namespace Ruvek
