#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// A box centred on its offset.
class RectCollider final : public Collider {
public:
    static void Describe(Type<RectCollider>& type);

    Vec2 Size() const { return size; }
    void SetSize(Vec2 newSize) { Change(size, newSize); }

private:
    void Trace(ColliderShape& shape) const override;

    Vec2 size{1, 1};
};

}  // namespace engine
