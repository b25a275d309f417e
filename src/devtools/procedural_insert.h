#pragma once

#include "engine/scene/component.h"

namespace engine {
class Terrain;
}

namespace Ruvek {

/// Shapes a terrain with the mouse: "Fire1" adds a point under it, and "Fire2" starts again from a slab.
class ProceduralInsert : public engine::Component {
public:
    static void Describe(engine::Type<ProceduralInsert>& type);

    void OnFrame() override;

    engine::Ref<engine::Terrain> terrain;

private:
    void InsertUnderMouse();
    void ResetToSlab();
    void Rebuild();
};

}  // namespace Ruvek
