#pragma once

#include "engine/scene/component.h"

namespace engine {
class Drawer;
}

namespace Ruvek {

class RVKCharacterController;

/// Lays a blob of shadow on the ground under the hero, smaller and fainter the higher it is.
class RVKShadowCaster : public engine::Component {
public:
    static void Describe(engine::Type<RVKShadowCaster>& type);

    void OnWake() override;
    void OnLateFrame() override;

    engine::Ref<RVKCharacterController> characterController;
    engine::Ref<engine::Drawer> shadowPrefab;
    /// The farthest ground that still gets a shadow.
    float maxDistance = 1;
    /// The copy made on waking.
    engine::Ref<engine::Drawer> shadow;
};

}  // namespace Ruvek
