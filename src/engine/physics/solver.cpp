/*
 * Turns a collider's traced shape into Box2D fixtures and works out a body's mass from them.
 * Circle, pieces and rims are mapped into the body's frame, and degenerate parts are dropped on
 * the way. Each fixture carries its collider's address, which OwnerOf reads back. An empty
 * collision mask marks a fixture as not solid, and the mass calculation skips by that mark, so
 * SetMass belongs after the fixtures are made.
 */
#include "engine/physics/solver.h"

#include <box2d/box2d.h>

#include "engine/physics/collider.h"

namespace engine::Solver {
namespace {

constexpr float kShortestSide = 0.001f;
constexpr float kSmallestArea = 1e-6f;
constexpr float kSmallestMass = 1e-4f;
constexpr float kSmallestInertia = 1e-5f;

/// Makes one collider's fixtures.
class FixtureMaker {
public:
    FixtureMaker(Collider& collider, const Affine& mapping, b2Body& body, List<b2Fixture*>& fixtures)
        : collider(collider), mapping(mapping), body(body), fixtures(fixtures) {}

    void AddCircle(float radius, bool solid) {
        b2CircleShape circle;
        circle.m_p = ToSolver(mapping.origin);
        circle.m_radius = radius;
        // A NaN radius fails this comparison too and adds nothing.
        if (radius >= kShortestSide) Add(circle, solid);
    }

    // Box2D's own way to set a polygon asserts on the slivers that a tessellation leaves.
    void AddPiece(const Contour& piece, bool solid) {
        const Contour& corners = Mapped(piece);
        // A piece of opposite winding has a negative area and is dropped along with the slivers.
        // Those that pass must have at most b2_maxPolygonVertices corners, the size of the arrays
        // filled below.
        if (SignedArea(corners) < kSmallestArea) return;
        b2PolygonShape polygon;
        polygon.m_count = corners.Count();
        Vec2 sum;
        for (int i = 0; i < corners.Count(); ++i) {
            polygon.m_vertices[i] = ToSolver(corners[i]);
            // The normal of the side from corner i to the next must point outward: for a
            // counterclockwise box with side (0, 0) to (1, 0) it is (0, -1).
            polygon.m_normals[i] = ToSolver(Normalized(Perpendicular(corners[i] - Around(corners, i + 1))));
            sum += corners[i];
        }
        // The mean of the corners lies inside a convex piece, though it need not be the centre of
        // its area. Box2D computes mass from the corners instead.
        polygon.m_centroid = ToSolver(sum / static_cast<float>(corners.Count()));
        Add(polygon, solid);
    }

    void AddRim(const Contour& rim, bool solid) {
        const Contour& points = Mapped(rim);
        if (points.Count() < 2) return;
        for (int i = 0; i < points.Count(); ++i) {
            b2EdgeShape edge;
            // The outer two points are neighbours that let bodies slide over a joint without
            // catching. With four points, i = 3 gives the edge from 3 to 0 with neighbours 2 and
            // 1. The winding decides which side collides.
            edge.SetOneSided(ToSolver(Around(points, i - 1)), ToSolver(points[i]), ToSolver(Around(points, i + 1)),
                             ToSolver(Around(points, i + 2)));
            Add(edge, solid);
        }
    }

private:
    static Vec2 Around(const Contour& loop, int index) { return loop[WrapIndex(index, loop.Count())]; }

    /// The loop in the body's frame, with its winding kept and without sides too short to have a direction.
    const Contour& Mapped(const Contour& loop) const {
        // One buffer serves all calls, so a result holds only until the next call, and two threads
        // must not map at once.
        static Contour mapped;
        mapped.clear();
        for (const Vec2& point : loop) {
            const Vec2 place = mapping.MapPoint(point);
            if (!IsFinite(place)) continue;
            if (mapped.empty() || Distance(mapped.back(), place) >= kShortestSide) mapped.push_back(place);
        }
        while (mapped.Count() > 1 && Distance(mapped.back(), mapped.front()) < kShortestSide) mapped.pop_back();
        // A mirroring mapping flips the winding, which the area test and the one-sided edges
        // depend on.
        if (mapping.Determinant() < 0) std::ranges::reverse(mapped);
        return mapped;
    }

    void Add(const b2Shape& shape, bool solid) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
        // Box2D needs both masks to agree, so an empty one prevents every contact while queries
        // still find the fixture. The density stays at its default of 0, so adding a fixture does
        // not recompute the body's mass.
        if (!solid) definition.filter.maskBits = 0;
        fixtures.push_back(body.CreateFixture(&definition));
    }

    Collider& collider;
    const Affine& mapping;
    b2Body& body;
    List<b2Fixture*>& fixtures;
};

/// The solid fixtures at density 1, with the inertia taken about the body's origin.
b2MassData MeasureSolids(b2Body& body) {
    b2MassData total{0, {0, 0}, 0};
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        if (fixture->GetFilterData().maskBits == 0) continue;
        b2MassData part;
        fixture->GetShape()->ComputeMass(&part, 1);
        total.mass += part.mass;
        total.center += part.mass * part.center;
        total.I += part.I;
    }
    // Edges have no mass, so a body with only rims arrives here with 0 and keeps its centre at the
    // origin.
    if (total.mass > 0) total.center *= 1 / total.mass;
    return total;
}

}  // namespace

b2Vec2 ToSolver(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromSolver(b2Vec2 vector) {
    return {vector.x, vector.y};
}

bool IsFinite(Vec2 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y);
}

void AddFixtures(Collider& collider, const ColliderShape& shape, const Affine& mapping, b2Body& body,
                 List<b2Fixture*>& fixtures) {
    // Mapping (1, 1) uses every coefficient, so one test catches a NaN or infinity in any of them.
    if (!IsFinite(mapping.MapPoint({1, 1}))) return;
    const bool solid = !collider.IsTrigger();
    // Rims weigh nothing and cannot hit other rims, so a dynamic body is solid by its pieces.
    const bool byRims = shape.pieces.empty() || (solid && !shape.rims.empty() && body.GetType() != b2_dynamicBody);

    FixtureMaker maker(collider, mapping, body, fixtures);
    maker.AddCircle(shape.RadiusUnder(mapping), solid);
    // When rims do the colliding, the pieces are still added without contacts, so queries find the
    // inside.
    for (const Contour& piece : shape.pieces) maker.AddPiece(piece, solid && !byRims);
    if (!byRims) return;
    for (const Contour& rim : shape.rims) maker.AddRim(rim, solid);
}

Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

void SetMass(b2Body& body, float mass, bool lockRotation) {
    // Box2D would replace a mass of 0 by 1, hence the lower bound. An inertia left at 0 keeps the
    // body from turning.
    b2MassData data{std::max(kSmallestMass, mass), {0, 0}, 0};
    if (!lockRotation) {
        const b2MassData solids = MeasureSolids(body);
        const float aboutOrigin = solids.mass > 0 ? solids.I / solids.mass : 1;
        // Box2D takes the centre's share off again, and asserts that rounding leaves something.
        const float ofCenter = solids.center.LengthSquared();
        data.center = solids.center;
        // For a centre at (2, 0), ofCenter is 4 and the lower bound is 4.00005 per unit of mass.
        // The margin grows with the distance because rounding errors do.
        data.I = data.mass * std::max(aboutOrigin, ofCenter + kSmallestInertia * (1 + ofCenter));
    }
    body.SetMassData(&data);
}

}  // namespace engine::Solver
