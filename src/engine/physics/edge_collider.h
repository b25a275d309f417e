#pragma once

#include <span>

#include "engine/physics/collider.h"

namespace engine {

/// An open line through its points, solid from both sides. Two of them pass through each other.
class EdgeCollider final : public Collider {
public:
    static void Describe(Type<EdgeCollider>& type);

    const List<Vec2>& Points() const { return points; }
    /// Cheap enough for every step.
    void SetPoints(std::span<const Vec2> newPoints);

private:
    void Trace(ColliderShape& shape) const override;

    List<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
