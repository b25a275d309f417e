/*
 * Answers spatial queries on the current physics world, and passes gravity and ignored pairs on to
 * it. Rays, circles and rectangles all go through `Gather`, which visits the fixtures near an
 * area, filters them by collider and runs the query's own test. `Insert` keeps the results in the
 * caller's buffer, nearest first and one for each collider. A point query is a ray of no length,
 * and the forms that return a single hit use a buffer of one.
 */
#include "engine/physics/physics.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/solver.h"

namespace engine::Physics {
namespace {

using Solver::FromSolver;
using Solver::ToSolver;

/// Longer rays would lose their precision.
constexpr float kLongestRay = 1e4f;

/// Sorts a hit into the first `count` of the buffer, unless its collider is nearer already. Returns the new count.
std::size_t Insert(const Hit& hit, std::span<Hit> buffer, std::size_t count) {
    // The buffer must have room for at least one hit, which `Gather` checks; otherwise `count - 1`
    // would wrap round.
    const auto filled = buffer.first(count);
    const auto same = std::ranges::find(filled, hit.collider, &Hit::collider);
    std::size_t slot = same - filled.begin();
    if (same == filled.end() && count < buffer.size()) {
        ++count;
    } else {
        // The hit competes with its collider's earlier one or, when the buffer is full, with the
        // farthest. With distances 1 and 4 in a buffer of two, a new collider at 3 replaces the 4,
        // and one at 5 is dropped.
        slot = std::min(slot, count - 1);
        if (buffer[slot].distance <= hit.distance) return count;
    }
    // Moves farther hits up over the slot that is free or given up. Equal distances keep the order
    // in which they were found.
    for (; slot > 0 && buffer[slot - 1].distance > hit.distance; --slot) buffer[slot] = buffer[slot - 1];
    buffer[slot] = hit;
    return count;
}

/// Asks `test` about each fixture near `area`; it fills in all of a hit but the collider.
std::span<Hit> Gather(const Rect& area, const QueryFilter& filter, std::span<Hit> buffer,
                      FunctionRef<bool(const b2Fixture&, Hit&)> test) {
    if (buffer.empty() || !Solver::IsFinite(area.Max())) return {};
    PhysicsWorld& world = PhysicsWorld::Current();
    // Which also brings what `Admits` reads up to date.
    world.RefreshColliders();
    std::size_t count = 0;
    world.VisitFixturesNear(area, [&](b2Fixture& fixture) {
        Collider& collider = Solver::OwnerOf(fixture);
        Hit hit;
        if (!PhysicsWorld::Admits(filter, collider) || !test(fixture, hit)) return;
        hit.collider = collider;
        count = Insert(hit, buffer, count);
    });
    return buffer.first(count);
}

/// The fixture's point nearest to `point`, without the thin skin that Box2D gives to polygons and edges.
Hit Nearest(const b2Fixture& fixture, Vec2 point) {
    const b2Vec2 vertex = ToSolver(point);
    b2DistanceInput input;
    input.proxyA.Set(fixture.GetShape(), 0);
    // The proxy keeps a pointer to `vertex`, which must therefore outlive the call to
    // `b2Distance`.
    input.proxyB.Set(&vertex, 1, 0);
    input.transformA = fixture.GetBody()->GetTransform();
    input.transformB.SetIdentity();
    // A circle is a centre with a radius to Box2D, so without radii the distance would run to its
    // centre.
    input.useRadii = fixture.GetType() == b2Shape::e_circle;
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    // At distance 0 the point lies in or on the shape and counts as its own nearest. Otherwise,
    // for a circle of radius 1 about the origin and the point (3, 0), the nearest is (1, 0), the
    // normal (1, 0) and the distance 2.
    const Vec2 nearest = output.distance > 0 ? FromSolver(output.pointA) : point;
    return {.point = nearest, .normal = Normalized(point - nearest), .distance = output.distance};
}

}  // namespace

Vec2 Gravity() {
    return FromSolver(PhysicsWorld::Current().solver->GetGravity());
}

void SetGravity(Vec2 gravity) {
    b2World& solver = *PhysicsWorld::Current().solver;
    solver.SetGravity(ToSolver(gravity));
    // Box2D does not apply gravity to sleeping bodies, so those at rest would ignore the change.
    for (b2Body* body = solver.GetBodyList(); body; body = body->GetNext()) body->SetAwake(true);
}

void SetIgnored(Collider& a, Collider& b, bool ignored) {
    PhysicsWorld::Current().meetings.SetIgnored(a, b, ignored);
}

bool SendOverlapEnd(Collider& receiver, Collider& other) {
    return Meetings::SendOverlapEnd(receiver, other);
}

std::span<Hit> CastRay(Vec2 origin, Vec2 direction, float length, const QueryFilter& filter, std::span<Hit> buffer) {
    // With a unit direction, `length` is in world units, and so are the distances: a fraction of
    // 0.25 along a length of 10 gives 2.5.
    direction = Normalized(direction);
    length = Clamp(length, 0, kLongestRay);
    const Vec2 end = origin + direction * length;
    const b2RayCastInput ray{ToSolver(origin), ToSolver(end), 1};
    // Sorts the corners, since a ray may run left or down.
    const Rect area = Rect::FromCorners(glm::min(origin, end), glm::max(origin, end));
    return Gather(area, filter, buffer, [&](const b2Fixture& fixture, Hit& hit) {
        // Box2D reports no entry for a ray that starts inside a circle or polygon, so such a start
        // is a hit in itself, facing back along the ray.
        if (fixture.TestPoint(ray.p1)) {
            hit = {.point = origin, .normal = -direction};
            return true;
        }
        b2RayCastOutput entry;
        // Without a length only the test above counts. Box2D's edges contain no point, so point
        // queries do not find them.
        if (end == origin || !fixture.RayCast(&entry, ray, 0)) return false;
        hit = {.point = Mix(origin, end, entry.fraction),
               .normal = FromSolver(entry.normal),
               .distance = entry.fraction * length};
        return true;
    });
}

Hit CastRay(Vec2 origin, Vec2 direction, float length, const QueryFilter& filter) {
    Hit nearest;
    // Room for one makes `Insert` keep just the nearest; a miss leaves `nearest` as it was
    // constructed.
    CastRay(origin, direction, length, filter, {&nearest, 1});
    return nearest;
}

std::span<Hit> FindAt(Vec2 point, const QueryFilter& filter, std::span<Hit> buffer) {
    return CastRay(point, {}, 0, filter, buffer);
}

Hit FindAt(Vec2 point, const QueryFilter& filter) {
    return CastRay(point, {}, 0, filter);
}

std::span<Hit> FindInCircle(Vec2 center, float radius, const QueryFilter& filter, std::span<Hit> buffer) {
    return Gather(Rect::FromCenter(center, Vec2(2 * radius)), filter, buffer, [&](const b2Fixture& fixture, Hit& hit) {
        hit = Nearest(fixture, center);
        // The square searched reaches beyond the circle: with radius 1, a small shape at (0.9,
        // 0.9) from the centre is about 1.27 away and is dropped.
        return hit.distance <= radius;
    });
}

std::span<Hit> FindInRect(const Rect& area, const QueryFilter& filter, std::span<Hit> buffer) {
    // The corners may come in either order.
    const Vec2 half = glm::abs(area.Size()) / 2.f;
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    // Takes off the skin that `SetAsBox` leaves, so that the box does not reach past the area
    // asked for.
    box.m_radius = 0;
    const b2Transform place(ToSolver(area.Center()), b2Rot(0));
    return Gather(Rect::FromCenter(area.Center(), 2.f * half), filter, buffer, [&](const b2Fixture& fixture, Hit& hit) {
        if (!b2TestOverlap(&box, 0, fixture.GetShape(), 0, place, fixture.GetBody()->GetTransform())) return false;
        // Overlap decides what is found, but the order goes by distance from the area's centre.
        hit = Nearest(fixture, area.Center());
        return true;
    });
}

}  // namespace engine::Physics
