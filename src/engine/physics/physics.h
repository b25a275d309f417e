#pragma once

#include <span>

#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/scene/layers.h"

namespace engine {

class Collider;

/// What a query found; false when it found nothing.
struct Hit {
    explicit operator bool() const { return static_cast<bool>(collider); }

    Ref<Collider> collider;
    Vec2 point;
    /// Out of the collider. For a ray that starts inside, against the ray.
    Vec2 normal;
    /// From a ray's origin or an area's centre; 0 for a collider that contains that point.
    float distance = 0;
};

/// Which colliders a query looks at: by their node's layer and z.
struct QueryFilter {
    QueryFilter(LayerMask layers = LayerMask::All(), float minDepth = -kInfinity, float maxDepth = kInfinity)
        : layers(layers), minDepth(minDepth), maxDepth(maxDepth) {}

    LayerMask layers;
    float minDepth;
    float maxDepth;
};

/// The world of bodies and colliders. Gravity and which layers meet come from content/physics.yaml.
namespace Physics {

Vec2 Gravity();
void SetGravity(Vec2 gravity);

/// Lets two colliders pass through each other unnoticed, or meet again. It holds until it is changed.
void SetIgnored(Collider& a, Collider& b, bool ignored);

/// Tells the listeners on `receiver`'s node that `other` has left, though it has not. Returns whether there were any.
bool SendOverlapEnd(Collider& receiver, Collider& other);

// Queries see every write made so far, and triggers too. Those with a buffer put the nearest colliders into it, each
// once and in order, and return the filled part.

/// With a zero direction it finds what contains the origin.
std::span<Hit> CastRay(Vec2 origin, Vec2 direction, float length, const QueryFilter& filter, std::span<Hit> buffer);
Hit CastRay(Vec2 origin, Vec2 direction, float length, const QueryFilter& filter = {});

std::span<Hit> FindAt(Vec2 point, const QueryFilter& filter, std::span<Hit> buffer);
Hit FindAt(Vec2 point, const QueryFilter& filter = {});

std::span<Hit> FindInCircle(Vec2 center, float radius, const QueryFilter& filter, std::span<Hit> buffer);
std::span<Hit> FindInRect(const Rect& area, const QueryFilter& filter, std::span<Hit> buffer);

}  // namespace Physics
}  // namespace engine
