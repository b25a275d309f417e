#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Drawer;
struct Hit;
}  // namespace engine

namespace Ruvek {

/// Lays a blob of shadow on the ground under its node, smaller and fainter the higher that is.
class ShadowCaster : public engine::Component {
public:
    static void Describe(engine::Type<ShadowCaster>& type);

    /// Hides the blob when there is no ground. On ground that is too steep it stays where it was.
    static void Lay(engine::Drawer& blob, engine::Vec3 caster, const engine::Hit& ground, float maxDistance);

    void OnWake() override;
    void OnLateFrame() override;

    engine::LayerMask platformMask;
    engine::Ref<engine::Drawer> shadowPrefab;
    /// The farthest ground that still gets a shadow.
    float maxDistance = 1;
    /// The copy made on waking.
    engine::Ref<engine::Drawer> shadow;
};

}  // namespace Ruvek
