/*
 * Gives masks their common drawer, material and place before the camera, and leaves the shape to
 * Build. Init must run before UpdateMesh, which draws through meshRenderer.
 */
#include "hero/camera/masks/overlay_mask.h"

#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "hero/camera/deform_view_controller.h"

namespace Ruvek {

void OverlayMask::Describe(engine::Type<OverlayMask>& type) {
    type.Field("rectangle", &OverlayMask::rectangle).Field("meshRenderer", &OverlayMask::meshRenderer);
}

void OverlayMask::Init() {
    if (!meshRenderer) meshRenderer = GetNode().GetOrAdd<engine::MeshDrawer>();
    // A material that is already set keeps its own colour.
    if (meshRenderer->material) return;
    meshRenderer->material = engine::Material::Create("Ruvek/Color");
    meshRenderer->material->SetMainColor(engine::kBlack);
}

void OverlayMask::PlaceBefore(const engine::Ref<engine::Camera>& camera, float distance) {
    if (camera) {
        GetNode().SetParent(camera->GetNode());
        // The distance counts from the near plane, so the mask is not clipped: 0.3 plus 0.15 puts
        // it at 0.45.
        GetNode().SetLocalPosition({0, 0, camera->nearClip + distance});
    }
    GetNode().SetLayer(DeformViewController::cullingLayer);
}

void OverlayMask::UpdateMesh() {
    engine::Geometry& shape = meshRenderer->OwnMesh().Edit();
    // Build only adds to the shape, so without this each update would pile on the last.
    shape.Clear();
    Build(shape);
}

}  // namespace Ruvek
