#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Shapes its node's polygon collider into a ring, when asked to.
class RingCollider : public engine::Component {
public:
    static void Describe(engine::Type<RingCollider>& type);

    void UpdateCollider();
    /// Anticlockwise from (`radius`, 0).
    static engine::List<engine::Vec2> GetCirclePath(float radius, int segments);

    int innerSegments = 32;
    float innerRadius = 0.25f;
    int outerSegments = 32;
    float outerRadius = 1;
};

}  // namespace Ruvek
