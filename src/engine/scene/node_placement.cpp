/*
 * Works out where nodes are. Setters write the local position, rotation or scale and mark the
 * subtree stale through Moved, which also tells the components that hear moves. The world matrix
 * and rotation are computed only when read: Refresh asks the parent first, so staleness spreads
 * down and fresh values are pulled from above. Setters for world values convert to the parent's
 * space and then use the local ones.
 */
#include "engine/content/type_info.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    return {DivideOrZero(value.x, divisor.x), DivideOrZero(value.y, divisor.y), DivideOrZero(value.z, divisor.z)};
}

float WrapDegrees(float degrees) {
    const float wrapped = degrees - 360 * std::floor(degrees / 360);
    // -90 becomes 270 and 725 becomes 5. A tiny negative angle rounds up to 360 itself, which is
    // turned into 0 to keep the result below 360.
    return wrapped < 360 ? wrapped : 0;
}

}  // namespace

// A stale node's descendants are stale too, and have been told.
void Node::Moved() {
    // Several moves in a row therefore give one notice, until a read clears the mark.
    if (std::exchange(stale, true)) return;
    if (movesHeard > 0) TellMove();
    for (const Ref<Node>& child : children) child->Moved();
}

// Only the components whose type hears moves are told, so the search ends once the last of them has been passed.
void Node::TellMove() {
    int untold = movesHeard;
    for (int i = 0; i < components.Count() && untold > 0; ++i) {
        Component* component = components[i].Get();
        if (!component || !component->GetType().HearsMoves()) continue;
        // Counted before the test for liveness, because `movesHeard` includes components that are
        // not live.
        --untold;
        if (component->IsLive()) Guarded(component, [&] { component->OnMoved(); });
    }
}

void Node::Refresh() const {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    worldRotation = localRotation;
    if (const Node* above = parent.Get()) {
        // WorldMatrix brings the parent up to date, which the direct read of its `worldRotation`
        // in the next line relies on.
        worldMatrix = above->WorldMatrix() * worldMatrix;
        worldRotation = above->worldRotation * localRotation;
    }
    ++placementVersion;
    stale = false;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->PointToLocal(position) : position);
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) Moved();
}

Quat Node::Rotation() const {
    if (stale) Refresh();
    return worldRotation;
}

void Node::SetRotation(Quat rotation) {
    // The world rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    anglesStale = true;
    Moved();
}

Vec3 Node::LocalAngles() const {
    if (std::exchange(anglesStale, false)) localAngles = ToEuler(localRotation);
    return localAngles;
}

void Node::SetLocalAngles(Vec3 angles) {
    // This call also clears `anglesStale`. Were it left set, the next read would overwrite the
    // angles stored below.
    if (LocalAngles() == angles) return;
    localAngles = angles;
    localRotation = angles.x == 0 && angles.y == 0 ? AboutZ(angles.z) : FromEuler(angles);
    Moved();
}

float Node::Angle() const {
    // A unit quaternion with w of 1 is no rotation, so the local angle is already the world's and
    // needs no conversion from a quaternion.
    return !parent || parent->Rotation().w == 1 ? LocalAngle() : ToEuler(Rotation()).z;
}

void Node::SetAngle(float degrees) {
    if (!parent || parent->Rotation().w == 1) return SetLocalAngles({0, 0, degrees});
    SetRotation(AboutZ(degrees));
}

float Node::LocalAngle() const {
    return WrapDegrees(LocalAngles().z);
}
void Node::SetLocalAngle(float degrees) {
    const Vec3 angles = LocalAngles();
    SetLocalAngles({angles.x, angles.y, degrees});
}
Vec3 Node::Right() const {
    return DirectionToWorld({1, 0, 0});
}
Vec3 Node::Up() const {
    return DirectionToWorld({0, 1, 0});
}
Vec3 Node::Forward() const {
    return DirectionToWorld({0, 0, 1});
}

void Node::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) Moved();
}

Vec3 Node::WorldScale() const {
    if (!parent) return localScale;
    const Mat4& matrix = WorldMatrix();
    // Projecting each matrix column onto the node's own axis keeps the sign, which a length would
    // lose: -3 under a parent scaled by 2 gives -6.
    return {Dot(Right(), Vec3(matrix[0])), Dot(Up(), Vec3(matrix[1])), Dot(Forward(), Vec3(matrix[2]))};
}

void Node::SetWorldScale(Vec3 scale) {
    if (NearlyEqual(scale, WorldScale())) return;
    // With a local scale of 1, WorldScale gives the ancestors' share alone. A wanted 6 under a
    // share of 2 then sets 3, and an axis they flatten to zero gets 0.
    SetLocalScale(Vec3(1));
    SetLocalScale(DivideOrZero(scale, WorldScale()));
}

Vec3 Node::PointToWorld(Vec3 point) const {
    return MapPoint(WorldMatrix(), point);
}

Vec3 Node::PointToLocal(Vec3 point) const {
    // Undoes the placements from the root down, each in the reverse order of Compose, without
    // inverting a matrix. At position 10 with scale 2 and no rotation, 14 maps to (14 - 10) / 2 =
    // 2.
    const Vec3 inParent = parent ? parent->PointToLocal(point) : point;
    return DivideOrZero(glm::conjugate(localRotation) * (inParent - localPosition), localScale);
}

Vec3 Node::DirectionToWorld(Vec3 direction) const {
    return Rotation() * direction;
}
Vec3 Node::DirectionToLocal(Vec3 direction) const {
    return glm::conjugate(Rotation()) * direction;
}

}  // namespace engine
