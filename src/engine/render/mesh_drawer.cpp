/*
 * Gives the painter each part of a mesh with its own material, and can swap a shared mesh for a
 * private copy.
 */
#include "engine/render/mesh_drawer.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

RUVEK_REGISTER(MeshDrawer);

void MeshDrawer::Describe(Type<MeshDrawer>& type) {
    type.Base<Drawer>().Field("mesh", &MeshDrawer::mesh).Field("partMaterials", &MeshDrawer::partMaterials);
}

Mesh& MeshDrawer::OwnMesh() {
    // Assigning another mesh later makes the two differ again, so the next call copies that one.
    if (!mesh || mesh != ownMesh) mesh = ownMesh = mesh ? Mesh::Create(mesh->Shape(), mesh->Name()) : Mesh::Create();
    return *mesh;
}

std::optional<Box> MeshDrawer::LocalBounds() {
    if (!mesh || mesh->Shape().triangles.empty()) return std::nullopt;
    return mesh->Bounds();
}

void MeshDrawer::Paint(Painter& painter) {
    // Needs a mesh; `LocalBounds` returns nothing without one.
    const Geometry& shape = mesh->Shape();
    for (int part = 0; part < shape.PartCount(); ++part) {
        // An entry that is present but empty does not fall back to `material`: the painter then
        // takes the default one.
        const Ref<Material>& partMaterial = partMaterials.HasIndex(part) ? partMaterials[part] : material;
        painter.Draw(shape, shape.Part(part), ToWorld(), {.material = partMaterial.Get(), .tint = color});
    }
}

}  // namespace engine
