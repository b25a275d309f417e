#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A disc centred on its offset. It stays round, and grows by the larger of its node's two scales.
class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return radius; }
    void SetRadius(float newRadius) { Change(radius, newRadius); }

private:
    void Trace(ColliderShape& shape) const override;

    float radius = 0.5f;
};

}  // namespace engine
