#pragma once

#include "engine/render/drawer.h"

namespace engine {

class Mesh;

/// Draws a mesh at its node.
class MeshDrawer : public Drawer {
public:
    static void Describe(Type<MeshDrawer>& type);

    /// Replaces a shared mesh by a copy for this drawer alone, once, and returns that; an empty one if there was none.
    Mesh& OwnMesh();

    std::optional<Box> LocalBounds() override;
    void Paint(Painter& painter) override;

    Ref<Mesh> mesh;
    /// By sub-mesh; those without an entry take `material`.
    List<Ref<Material>> partMaterials;

private:
    Ref<Mesh> ownMesh;
};

}  // namespace engine
