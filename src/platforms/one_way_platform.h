#pragma once

#include "platforms/core_platform.h"

namespace engine {
class EdgeCollider;
}

namespace Ruvek {

/// A platform that the hero can pass from below. The hero sees to that, for any collider on one of its one-way layers.
class OneWayPlatform : public CorePlatform {
public:
    static void Describe(engine::Type<OneWayPlatform>& type);

    engine::Ref<engine::EdgeCollider> edgeCollider;
    float size = 1;
    engine::Vec2 offset;
};

}  // namespace Ruvek
