// How the controller feels the world, and which platforms carry it.
#include "engine/math/affine.h"
#include "engine/physics/polygon_collider.h"
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

using engine::Hit;
using engine::Vec2;
namespace Physics = engine::Physics;

/// Cut corners let the hero slip over small bumps.
constexpr float kCornerCut = 0.05f;
/// After a fall this long the ground counts from further away.
constexpr float kLongFallSeconds = 1;
// Multiplies the touching distance while CastGroundRays finds the hero settling.
constexpr float kLongFallReach = 8;
// Multiplies the touching distance for the left, centre and right standing flags.
constexpr float kStandingReach = 2;
/// The least agreement with "up" for a surface that the hero turns to.
constexpr float kFloorlike = 0.25f;
// Caps the gaps between side rays, so one side costs at most eleven casts.
constexpr int kMostSideRays = 10;
// Serves both as the radius of the search for one-way platforms and as the rays' reach below the
// box.
constexpr float kOneWayReach = 1;

}  // namespace

// Rebuilds the outline clockwise from the top left. A box from (0, 0) to (1, 2) starts (0.05, 2),
// (0.95, 2), (1, 1.95), so each corner becomes a short slope.
void RVKCharacterController::UpdateCollider() {
    const Vec2 min = colliderRect.Min();
    const Vec2 max = colliderRect.Max();
    const Vec2 innerMin = min + kCornerCut;
    const Vec2 innerMax = max - kCornerCut;
    const Vec2 octagon[] = {{innerMin.x, max.y}, {innerMax.x, max.y}, {max.x, innerMax.y}, {max.x, innerMin.y},
                            {innerMax.x, min.y}, {innerMin.x, min.y}, {min.x, innerMin.y}, {min.x, innerMax.y}};
    collider2D->SetPath(0, octagon);
}

void RVKCharacterController::InitRaycastOrigins() {
    // The corners lie skinWidth inside the collider, which is why the casts that start from them
    // add skinWidth to their length.
    const engine::Rect box = colliderRect.Grown(-skinWidth);
    engine::Affine toWorld = engine::Affine::Flatten(GetNode().WorldMatrix());
    // The matrix supplies the turn and scale, but the place comes from position().
    toWorld.origin = position();
    const auto corner = [&](float x, float y) { return toWorld.MapPoint(box.PointAt({x, y})); };
    _raycastOrigins = {
        .topRight = corner(1, 1), .topLeft = corner(0, 1), .bottomRight = corner(1, 0), .bottomLeft = corner(0, 0)};
}

// Ray 0 starts at the bottom left corner and ray groundRays at the bottom right, so there is one
// ray more than groundRays. With 4, ray 1 starts a quarter of the way along. The cast follows the
// hero's own down, not gravity.
Hit RVKCharacterController::CastFromFeet(int ray, float length, engine::LayerMask mask) const {
    const float along = static_cast<float>(ray) / groundRays;
    const Vec2 origin = engine::Lerp(_raycastOrigins.bottomLeft, _raycastOrigins.bottomRight, along);
    return Physics::CastRay(origin, -_transformUp, length, mask);
}

void RVKCharacterController::ResolveGround() {
    groundNormal = {};
    groundNormalTotal = 0;
    distantGroundNormalTotal = 0;
    // Marks are cleared before the rays, and a touch that reaches EnterPlatform sets them again.
    // Whatever is still unmarked afterwards is left.
    for (OccupiedPlatform& entry : _occupiedPlatforms) entry.occupied = false;

    // While a jump has velocity no ground is sought, so the occupied platforms are left and the
    // reported normals fall back to gravityNormal.
    if (jumpVelocity == 0) CastGroundRays();

    LeaveUntouchedPlatforms();
    AverageGroundNormals();
    CountGroundTime();
    collisionState.becameGroundedThisFrame = collisionState.below && !collisionState.wasGroundedLastFrame;
}

void RVKCharacterController::CastGroundRays() {
    const float touching = skinWidth + groundRayDistanceMin;
    // A hero that has hung still for over a second with nothing above it is taken to rest on
    // ground just out of reach. With a touching distance of 0.03 the reach becomes 0.24, though
    // hits still end at groundRayDistanceMax. The time read here does not yet include this step,
    // as CountGroundTime runs later.
    const bool settling = engine::NearlyEqual(lastPosition, position()) && !_jumped &&
                          collisionState.ungroundedTime > kLongFallSeconds && !collisionState.above;
    const float reach = settling ? touching * kLongFallReach : touching;

    for (int ray = 0; ray <= groundRays; ++ray) {
        // One long cast serves both tests below: near hits count as contact, and farther ones
        // still feed the distant normal. The hits are kept for the standing flags.
        const Hit& hit = groundRaycastHits[ray] = CastFromFeet(ray, groundRayDistanceMax, platformMask);
        if (!hit) continue;
        if (hit.distance <= reach) {
            collisionState.below = true;
            TouchPlatform(hit.collider->GetNode());
            groundNormal += hit.normal;
            ++groundNormalTotal;
        }
        // For unit vectors 0.25 allows about 75 degrees between the surface normal and
        // gravityNormal, so walls and ceilings do not turn the hero.
        if (engine::Dot(hit.normal, gravityNormal) > kFloorlike) {
            distantGroundNormal += hit.normal;
            ++distantGroundNormalTotal;
        }
    }

    const auto near = [&](int ray) {
        return groundRaycastHits[ray] && groundRaycastHits[ray].distance < touching * kStandingReach;
    };
    // Rays are read by number from left to right, so the flags split the feet evenly when
    // groundRays is 4. Rays 1 and 3 each count for two flags.
    collisionState.standindOnLeftSide = near(0) || near(1);
    collisionState.standingOnCenter = near(1) || near(2) || near(3);
    collisionState.standindOnRightSide = near(3) || near(4);
}

// The distant normal's sum starts from the last step's mean, which smooths it.
void RVKCharacterController::AverageGroundNormals() {
    // Without contact the sum is empty, and gravityNormal stands in rather than a division by
    // zero.
    groundNormal = groundNormalTotal > 0 ? groundNormal / static_cast<float>(groundNormalTotal) : gravityNormal;
    collisionState.groundNormal = engine::Normalized(groundNormal);
    if (distantGroundNormalTotal > 0) distantGroundNormal /= static_cast<float>(distantGroundNormalTotal);
    collisionState.distantGroundNormal = distantGroundNormalTotal > 0 ? distantGroundNormal : gravityNormal;
}

void RVKCharacterController::CountGroundTime() {
    if (isGrounded()) {
        collisionState.ungroundedTime = 0;
        // The running time is copied as it grows, so wasGroundedTime still holds the length of the
        // last stretch after groundedTime is zeroed. Three steps of 0.02 leave 0.06 there once the
        // hero is in the air.
        collisionState.wasGroundedTime = collisionState.groundedTime += StepTime();
        gravityScale = defaultGravityScaleGrounded;
    } else {
        collisionState.groundedTime = 0;
        collisionState.wasUngroundedTime = collisionState.ungroundedTime += StepTime();
        gravityScale = defaultGravityScaleUngrounded;
    }
}

// Platforms are found by type, not by asking every component for an operation by name. A node may carry two (a deck
// that floats and sinks), and each hears the touch, in the node's order.
void RVKCharacterController::TouchPlatform(engine::Node& ground) {
    const auto& components = ground.Components();
    // The count and the active state are read again on each turn, because a touched platform may
    // change the node. If it switches the node off, the later components hear nothing.
    for (int i = 0; i < components.Count() && ground.IsActive(); ++i) {
        if (CorePlatform* platform = engine::CastTo<CorePlatform>(components[i].Target())) {
            engine::Guarded(platform, [&] { platform->OnPlatformTouched(*this); });
        }
    }
}

// May be called on every touch: a platform already listed is only marked, and CharacterEnter runs
// just when it is added.
void RVKCharacterController::EnterPlatform(CorePlatform& platform) {
    if (!HasWoken()) return;
    for (OccupiedPlatform& entry : _occupiedPlatforms) {
        if (entry.platform != &platform) continue;
        entry.occupied = true;
        return;
    }
    // Listed before the call, so a platform that calls back into EnterPlatform finds its entry
    // instead of adding a second.
    _occupiedPlatforms.push_back({.platform = platform, .occupied = true});
    platform.CharacterEnter(*this);
}

void RVKCharacterController::ExitPlatform(CorePlatform& platform) {
    const auto isIt = [&](const OccupiedPlatform& entry) { return entry.platform == &platform; };
    // Removal comes first and decides the call, so leaving a platform that is not listed does
    // nothing.
    if (std::erase_if(_occupiedPlatforms, isIt) > 0) platform.CharacterExit(*this);
}

void RVKCharacterController::LeaveUntouchedPlatforms() {
    // By index, since a platform's listeners may change the list.
    for (int i = 0; i < _occupiedPlatforms.Count();) {
        // Copied, because the entry is removed before its platform is told. The index then stays
        // put, as the next entry has moved into its place.
        const OccupiedPlatform entry = _occupiedPlatforms[i];
        if (entry.platform && entry.occupied) {
            ++i;
            continue;
        }
        _occupiedPlatforms.RemoveAt(i);
        if (entry.platform) entry.platform->CharacterExit(*this);
    }
}

void RVKCharacterController::ResolveSides() {
    const auto touches = [this](Vec2 direction, Vec2 from, Vec2 to) {
        // One-way platforms are masked out, since the hero may pass them from the side and from
        // below. The top uses sideRays too.
        return ResolveSide(sideRays, direction, skinWidth + groundRayDistanceMin, from, to,
                           platformMask & ~oneWayPlatformMask);
    };
    collisionState.left = touches(-_transformRight, _raycastOrigins.topLeft, _raycastOrigins.bottomLeft);
    collisionState.right = touches(_transformRight, _raycastOrigins.topRight, _raycastOrigins.bottomRight);
    collisionState.above = touches(_transformUp, _raycastOrigins.topLeft, _raycastOrigins.topRight);
}

bool RVKCharacterController::ResolveSide(float rayCasts, Vec2 direction, float distance, Vec2 originStart,
                                         Vec2 originEnd, engine::LayerMask layerMask) {
    // At least one gap keeps the division valid and probes both ends. A value of 3 casts at 0,
    // 1/3, 2/3 and 1, stopping at the first hit.
    const int gaps = engine::Clamp(engine::RoundToInt(rayCasts), 1, kMostSideRays);
    for (int ray = 0; ray <= gaps; ++ray) {
        const Vec2 origin = engine::Lerp(originStart, originEnd, static_cast<float>(ray) / static_cast<float>(gaps));
        if (Physics::CastRay(origin, direction, distance, layerMask)) return true;
    }
    return false;
}

// Every one-way platform nearby lets the hero pass, but for those under its feet.
void RVKCharacterController::ResolveOneWayPlatforms() {
    const Vec2 center = (_raycastOrigins.topLeft + _raycastOrigins.bottomRight) / 2.f;
    // All nearby ones are ignored first, and the rays at the end restore those below. The other
    // order would undo the restoring.
    for (const Hit& hit : Physics::FindInCircle(center, kOneWayReach, oneWayPlatformMask, _overlapCircle)) {
        Physics::SetIgnored(*collider2D, *hit.collider, true);
    }

    if (isFallingThruPlatform) {
        gravityScale = defaultGravityScaleUngrounded;
        // The progress is tested before the step is added. With a duration of 0.04 and steps of
        // 0.02, the third call ends the fall and resets the progress, but still returns early, so
        // platforms underfoot become solid again on the fourth.
        isFallingThruPlatform = fallProgress < fallDuration;
        fallProgress = isFallingThruPlatform ? fallProgress + StepTime() : 0;
        return;
    }

    for (int ray = 0; ray <= groundRays; ++ray) {
        if (const Hit hit = CastFromFeet(ray, skinWidth + kOneWayReach, oneWayPlatformMask)) {
            Physics::SetIgnored(*collider2D, *hit.collider, false);
        }
    }
}

}  // namespace Ruvek
