/*
 * Turns requests for a position or rotation into velocities of a body, and works out the motion
 * that a rider gets from it. A request sets a flag and a velocity; the physics step then records
 * where the body is, clears the flags and slows whatever had no request. The recorded positions
 * also serve as the measured motion of a simulated platform, so a jump has to overwrite them. A
 * teleport does that, and keeps interpolation off for a few frames.
 */
#include "platforms/core_platform.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Clock::kPhysicsStep;

/// Before the drivers, which read a platform's body as they wake.
constexpr int kWakeOrder = -100;
// Counted in ends of frame, so that the jump is not drawn as a slide from the old place to the
// new.
constexpr int kFramesWithoutInterpolation = 3;

// Recording 7 into {5, 4, 3} gives {7, 5, 4}: the oldest drops out. With `all`, the entries become
// equal, so that no motion can be read from them.
template <class T, std::size_t kLength>
void Record(std::array<T, kLength>& history, T value, bool all) {
    if (all) return history.fill(value);
    std::shift_right(history.begin(), history.end(), 1);
    history.front() = value;
}

}  // namespace

RUVEK_REGISTER(CorePlatform);

void CorePlatform::Describe(engine::Type<CorePlatform>& type) {
    type.Base<ITeleportable>()
        .Field("affectCharacters", &CorePlatform::affectCharacters)
        .Field("simulate", &CorePlatform::simulate)
        .Field("preserveVelocity", &CorePlatform::preserveVelocity)
        .Field("preserveAngularVelocity", &CorePlatform::preserveAngularVelocity)
        .Field("disableRigidBodyUpdate", &CorePlatform::disableRigidBodyUpdate)
        .Field("masterRigidBody", &CorePlatform::masterRigidBody)
        .Operation("position", &CorePlatform::SetPosition)
        .Operation("positionX", &CorePlatform::SetPositionX)
        .Operation("positionY", &CorePlatform::SetPositionY)
        .Operation("rotation", &CorePlatform::SetRotation)
        .Operation("velocity", &CorePlatform::SetVelocity)
        .Operation("Teleport", engine::Overload<Vec2>(&CorePlatform::Teleport))
        .Operation("Teleport", engine::Overload<Vec2, bool>(&CorePlatform::Teleport))
        .Operation("OnPlatformTouched", &CorePlatform::OnPlatformTouched)
        .Order(engine::Hook::Wake, kWakeOrder)
        .Order(engine::Hook::PhysicsStep, kStepOrder);
}

Vec2 CorePlatform::position() const {
    return masterRigidBody ? masterRigidBody->Position() : GetNode().Position2D();
}

void CorePlatform::SetPosition(Vec2 value) {
    positionChanged = true;
    moveToPosition = value;
    if (!masterRigidBody) return GetNode().SetPosition(engine::ToVec3(value));
    SetVelocity((value - position()) / kPhysicsStep);
}

void CorePlatform::SetPositionX(float value) {
    RequestAxis(0, value);
}

void CorePlatform::SetPositionY(float value) {
    RequestAxis(1, value);
}

// The other axis keeps its velocity, so a request for x and one for y in the same step add up to a
// diagonal move. The flag is shared: a request for one axis also spares the other from slowing in
// the next step.
void CorePlatform::RequestAxis(int axis, float value) {
    positionChanged = true;
    moveToPosition[axis] = value;
    if (masterRigidBody) {
        Vec2 newVelocity = velocity();
        newVelocity[axis] = (value - position()[axis]) / kPhysicsStep;
        SetVelocity(newVelocity);
    } else {
        Vec2 place = position();
        place[axis] = value;
        GetNode().SetPosition(place);
    }
}

float CorePlatform::rotation() const {
    return masterRigidBody ? masterRigidBody->Rotation() : GetNode().Angle();
}

void CorePlatform::SetRotation(float value) {
    rotationChanged = true;
    moveToRotation = value;
    if (!masterRigidBody) return GetNode().SetAngle(value);
    masterRigidBody->SetAngularVelocity((value - rotation()) / kPhysicsStep);
}

Vec2 CorePlatform::velocity() const {
    return masterRigidBody ? masterRigidBody->Velocity() : Vec2();
}

void CorePlatform::SetVelocity(Vec2 value) {
    if (masterRigidBody) masterRigidBody->SetVelocity(value);
}

void CorePlatform::Teleport(Vec2 position) {
    Teleport(position, true);
}

// Does nothing without a body. `children` decides whether the riders come along.
void CorePlatform::Teleport(Vec2 position, bool children) {
    if (!masterRigidBody) return;
    // A teleport soon after another finds interpolation off already.
    if (!interpolationToRestore) interpolationToRestore = masterRigidBody->interpolated;
    masterRigidBody->interpolated = false;

    // Has to come before the body is moved, since the offset is measured from its old place: from
    // (2, 0) to (5, 1), riders shift by (3, 1).
    if (children) TeleportRiders(position - masterRigidBody->Position());
    masterRigidBody->SetPosition(position);
    masterRigidBody->MoveTo(position);
    // Otherwise a simulated platform would pass the whole jump on to its riders as velocity.
    FillPositionBuffers(position, true);

    // Starts the wait again, so that after several quick teleports interpolation returns only once
    // the last has had its frames.
    StopRoutine(teleporting);
    // No routine is started on an inactive node, so the setting is put back at once.
    if (!GetNode().IsActive()) return RestoreInterpolation();
    teleporting = StartRoutine(TeleportCoroutine());
}

void CorePlatform::TeleportRiders(Vec2 offset) {
    for (const auto& character : characters) {
        if (!character) continue;
        character->Teleport(character->position() + offset);
        CameraController::ForceUpdate();
    }
}

engine::Routine CorePlatform::TeleportCoroutine() {
    for (int frame = 0; frame < kFramesWithoutInterpolation; ++frame) co_await engine::EndOfFrame();
    RestoreInterpolation();
}

// Emptying the optional marks that no teleport is pending: a second call changes nothing, and the
// next teleport saves the setting afresh.
void CorePlatform::RestoreInterpolation() {
    if (interpolationToRestore && masterRigidBody) masterRigidBody->interpolated = *interpolationToRestore;
    interpolationToRestore.reset();
}

void CorePlatform::OnPlatformTouched(RVKCharacterController& character) {
    character.GetNode().Send("EnterPlatform", engine::Ref<CorePlatform>(this));
}

// Entering twice raises the event once. The character is already listed when listeners hear of it.
void CorePlatform::CharacterEnter(RVKCharacterController& character) {
    std::erase(characters, nullptr);
    if (characters.Contains(character)) return;
    characters.push_back(character);
    onCharacterEnter(character);
}

// Listeners are told first, so during the event the character is still listed and `occupied` is
// still true.
void CorePlatform::CharacterExit(RVKCharacterController& character) {
    std::erase(characters, nullptr);
    if (!characters.Contains(character)) return;
    onCharacterExit(character);
    characters.Remove(character);
}

// Gives no motion without a body, on an inactive node or with `affectCharacters` off. Otherwise it
// adds the platform's own motion to what its turning does at the rider's distance from the pivot.
Vec2 CorePlatform::MoveCharacter(RVKCharacterController& character, float& angularSpeed) {
    angularSpeed = 0;
    if (!masterRigidBody || !GetNode().IsActive() || !affectCharacters) return {};

    const float turn = masterRigidBody->AngularVelocity();
    // Riders step after the platform has recorded its position, so entry 1 is one step old.
    // Without `simulate`, the body's velocity tells where it is about to go, and the pivot is
    // taken from there.
    const Vec2 motion = simulate ? (position() - _positionBuffer[1]) / kPhysicsStep : velocity();
    const Vec2 pivot = simulate ? position() : position() + motion * kPhysicsStep;
    if (!simulate) angularSpeed = turn;
    // The chord of a whole second's turn stands in for the rider's speed along the arc.
    const Vec2 arm = character.position() - pivot;
    // For an arm of 2 units and a turn of 10 degrees a second, chord and arc are both about 0.349
    // units long.
    return motion + (engine::Rotated(arm, turn) - arm);
}

void CorePlatform::CheckContent() {
    if (GetNode().GetAll<CorePlatform>().size() > 1) throw std::runtime_error("a node has more than one CorePlatform");
}

void CorePlatform::OnWake() {
    characters.reserve(1);
    mainCollider2D = Get<engine::Collider>();
    // Has to come before the history is reset, which does nothing without a body.
    if (!masterRigidBody && mainCollider2D) masterRigidBody = mainCollider2D->GetBody();
    ForgetHistory();
}

void CorePlatform::OnEnable() {
    ForgetHistory();
    // Deactivation may have cut a teleport's routine short.
    if (!teleporting.IsRunning()) RestoreInterpolation();
}

// The history is recorded even when `disableRigidBodyUpdate` skips the rest; on that path the
// request flags stay as they are.
void CorePlatform::OnPhysicsStep() {
    engine::Body* body = masterRigidBody.Get();
    if (!body) return;
    lastRotation = body->Rotation();
    FillPositionBuffers(body->Position(), false);
    FillRotationBuffers(lastRotation, false);
    if (disableRigidBodyUpdate) return;

    // A request has already set the velocity, so it is left alone for this step and the flag is
    // used up. Without one, a velocity of 4 and a share of 0.5 leave 2, and the default share of 0
    // stops the body. A driver therefore has to ask again in every step.
    if (!std::exchange(rotationChanged, false))
        body->SetAngularVelocity(body->AngularVelocity() * preserveAngularVelocity);
    if (!std::exchange(positionChanged, false)) body->SetVelocity(body->Velocity() * preserveVelocity);
}

void CorePlatform::OnDestroy() {
    characters.clear();
}

void CorePlatform::ForgetHistory() {
    if (!masterRigidBody) return;
    moveToPosition = position();
    moveToRotation = rotation();
    FillPositionBuffers(moveToPosition, true);
    FillRotationBuffers(moveToRotation, true);
}

void CorePlatform::FillPositionBuffers(Vec2 position, bool all) {
    Record(_positionBuffer, position, all);
}

void CorePlatform::FillRotationBuffers(float rotation, bool all) {
    Record(_rotationBuffer, rotation, all);
}

}  // namespace Ruvek
