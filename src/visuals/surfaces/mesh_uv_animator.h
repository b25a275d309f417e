#pragma once

#include "engine/scene/component.h"

namespace engine {
class MeshDrawer;
}

namespace Ruvek {

/// Scrolls the main texture of its drawer's material sideways, for everything that shares that material.
class MeshUVAnimator : public engine::Component {
public:
    static void Describe(engine::Type<MeshUVAnimator>& type);

    void OnWake() override;
    void OnFrame() override;

    /// Texture widths a second.
    float speed = 1;

private:
    void ScrollTo(float newOffset);

    engine::Ref<engine::MeshDrawer> renderer;
    float offset = 0;
};

}  // namespace Ruvek
