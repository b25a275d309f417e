/*
 * Supplies derived surfaces with the camera's downsampled picture and with a mapping from node
 * space to the view. Changes to the quality settings reach UpdateMaterial through the listeners
 * set on waking. For the mapping, LookFor has to succeed first, as ToView works from the corners
 * it stores.
 */
#include "visuals/surfaces/reflecting_surface.h"

#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/render_texture.h"
#include "hero/camera/camera_controller.h"
#include "hero/camera/camera_render_texture.h"
#include "visuals/late_order.h"

namespace Ruvek {

void ReflectingSurface::Describe(engine::Type<ReflectingSurface>& type) {
    type.Field("uvTransform", &ReflectingSurface::uvTransform)
        .Operation("UpdateMaterial", &ReflectingSurface::UpdateMaterial)
        .Order(engine::Hook::LateFrame, LateOrder::kMeshes);
}

void ReflectingSurface::OnWake() {
    QualitySettingsManager::onReflectionChanged->Listen(this, &ReflectingSurface::OnReflectionChanged);
    QualitySettingsManager::onPostgprocessChanged->Listen(this, &ReflectingSurface::OnPostgprocessChanged);
}

void ReflectingSurface::UpdateMaterial() {
    const auto rig = CameraController::instance();
    const bool reflects = rig && QualitySettingsManager::postprocess() && QualitySettingsManager::reflections() > 0;
    // Without reflections an empty texture is written, so the last picture does not linger in the
    // material.
    const auto reflectionTexture = reflects ? rig->cameraRenderTexture->downsampledRenderTexture() : nullptr;
    const auto& material = meshRenderer().material;
    if (material && material->HasProperty(textureProperty)) material->SetTexture(textureProperty, reflectionTexture);
}

engine::MeshDrawer& ReflectingSurface::meshRenderer() {
    // Found or added on first use, so callers need no set-up order.
    if (!_meshRenderer) _meshRenderer = GetNode().GetOrAdd<engine::MeshDrawer>();
    return *_meshRenderer;
}

bool ReflectingSurface::LookFor(const engine::Box& bounds) {
    const auto rig = CameraController::instance();
    // The bounds are refreshed before the check and before the corners are read from them.
    if (rig) rig->UpdateFrustumBounds();
    isInFrustum = rig && rig->CheckFrustum(GetNode(), bounds);
    if (!isInFrustum) return false;
    bottomLeft = GetNode().PointToLocal(rig->frustumBounds().min);
    topRight = GetNode().PointToLocal(rig->frustumBounds().max);
    return true;
}

engine::Vec2 ReflectingSurface::ToView(engine::Vec2 point) const {
    // With corners at x = -4 and 4, a point at 2 gives 0.75; points outside the view fall below 0
    // or above 1.
    return {InverseLerp(bottomLeft.x, topRight.x, point.x), InverseLerp(bottomLeft.y, topRight.y, point.y)};
}

}  // namespace Ruvek
