#pragma once

#include <span>

#include "engine/physics/collider_shape.h"

class b2Body;
class b2Fixture;
struct b2Vec2;

namespace engine {

class Collider;

/// Translates between the engine's terms and Box2D's.
namespace Solver {

b2Vec2 ToSolver(Vec2 vector);
Vec2 FromSolver(b2Vec2 vector);

/// Box2D does not survive values that are not.
bool IsFinite(Vec2 vector);

/// Gives `body` the collider's shape as seen through `mapping`. Parts that shrink to nothing are left out.
void AddFixtures(Collider& collider, const ColliderShape& shape, const Affine& mapping, b2Body& body,
                 List<b2Fixture*>& fixtures);
/// A collider removes its fixtures before it goes, so each one has an owner.
Collider& OwnerOf(b2Fixture& fixture);

/// Spreads `mass` evenly over the body's solid fixtures, of which there may be none.
void SetMass(b2Body& body, float mass, bool lockRotation);

}  // namespace Solver
}  // namespace engine
