/*
 * Shows the game camera's picture on a quad in front of a second, overlay camera, so that it can
 * be bent or blurred on the way. Before the cull the game camera is pointed at a texture and the
 * quad gets the material for the current effect; after the draw the camera is released again.
 * `DoPostprocess` then makes the reflection copy and blurs the texture in place. `blurRadius` and
 * `progress` are set from outside and select the effect, and the quality setting decides whether
 * the picture is shown at all.
 */
#include "hero/camera/deform_view_controller.h"

#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/render_texture.h"
#include "hero/camera/camera_render_texture.h"
#include "visuals/geometry/primitive_utils.h"

namespace Ruvek {
namespace {

constexpr float kOverlayNearClip = -0.01f;
constexpr float kOverlayFarClip = 10;
/// Behind the masks.
constexpr float kPictureDistance = 0.2f;
constexpr int kBlurDownsampling = 4;
/// The menu shader's tint that changes nothing.
constexpr engine::Color kNoTint{1, 1, 1, 0.5f};

// Each material is created when an effect first needs it and then reused.
engine::Material& MadeOnce(engine::Ref<engine::Material>& material, std::string_view shader) {
    if (!material) material = engine::Material::Create(shader);
    return *material;
}

}  // namespace

RUVEK_REGISTER(DeformViewController);

void DeformViewController::Describe(engine::Type<DeformViewController>& type) {
    type.Field("segmentsH", &DeformViewController::segmentsH)
        .Field("segmentsV", &DeformViewController::segmentsV)
        .Field("progress", &DeformViewController::progress)
        .Field("radius", &DeformViewController::radius)
        .Field("blurRadius", &DeformViewController::blurRadius)
        .Field("cameraRenderTexture", &DeformViewController::cameraRenderTexture);
}

engine::Material& DeformViewController::defaultMaterial() {
    return MadeOnce(_defaultMaterial, "Unlit/Texture");
}

engine::Material& DeformViewController::deformMaterial() {
    return MadeOnce(_deformMaterial, "Ruvek/BarkEffect");
}

engine::Material& DeformViewController::blurMaterial() {
    return MadeOnce(_blurMaterial, "Filters/GaussianBlur");
}

engine::Material& DeformViewController::menuMaterial() {
    return MadeOnce(_menuMaterial, "Ruvek/Menu");
}

void DeformViewController::OnWake() {
    if (!cameraRenderTexture) cameraRenderTexture = Get<CameraRenderTexture>();
    // Has to come before the handler is called below, which ends in `ShowPicture` and so uses the
    // overlay camera and the quad.
    CreateOverlay();
    QualitySettingsManager::onPostgprocessChanged->Listen(this, &DeformViewController::onPostgprocessChanged);
    // The event tells only of changes, so the current setting is applied by hand.
    onPostgprocessChanged(QualitySettingsManager::postprocess());
}

void DeformViewController::CreateOverlay() {
    _overlayCamera = engine::Node::Create("Postprocess Camera", GetNode())->Add<engine::Camera>();
    _overlayCamera->size = 1;
    _overlayCamera->layers = cullingMask;
    _overlayCamera->nearClip = kOverlayNearClip;
    _overlayCamera->farClip = kOverlayFarClip;

    postprocessGO = engine::Node::Create("Postprocess Mesh", _overlayCamera->GetNode());
    postprocessGO->SetLayer(cullingLayer);
    postprocessGO->SetLocalPosition({0, 0, kPictureDistance});
    meshRenderer = postprocessGO->Add<engine::MeshDrawer>();
    meshRenderer->mesh = PrimitiveUtils::Quad(engine::Vec2(1), segmentsH, segmentsV);
}

void DeformViewController::onPostgprocessChanged(bool on) {
    SetEnabled(on);
    // The view may have been enabled all along, for a bark without post-processing.
    ShowPicture(on);
}

void DeformViewController::OnEnable() {
    ShowPicture(QualitySettingsManager::postprocess());
}

void DeformViewController::OnDisable() {
    ShowPicture(false);
    // The camera goes back to drawing without a texture. The blur buffer is freed too, and
    // `BlurTexture` makes a new one when it finds none.
    Get<engine::Camera>()->target = {};
    engine::DestroyNow(halfBlurred);
}

void DeformViewController::ShowPicture(bool shown) {
    // Switching this component also builds or frees the textures, through its own enable and
    // disable hooks.
    if (cameraRenderTexture) cameraRenderTexture->SetEnabled(shown);
    postprocessGO->SetActive(shown);
    // The overlay camera stays in use without the picture, because the iris and the letterbox are
    // given it as their camera. It then clears nothing, which keeps what has already been drawn.
    _overlayCamera->clear = shown ? engine::ClearMode::Depth : engine::ClearMode::Nothing;
}

void DeformViewController::UpdateRect() {
    const engine::Ref<engine::Camera> camera = Get<engine::Camera>();
    const engine::Vec2 half = camera->HalfViewSize();
    // Half the diagonal of the view divided by `radius`: a half size of 8 by 6 has a length of 10,
    // so a `radius` of 2 gives 5.
    _radius = engine::Length(half) / radius;
    _worldRect = engine::Rect::FromCorners({}, half * 2.f);
    _center = target ? engine::Vec2(camera->WorldToViewport(target->Position())) : engine::Vec2();
}

void DeformViewController::OnBeforeCull(engine::Camera& camera) {
    UpdateRect();
    if (!QualitySettingsManager::postprocess()) return;
    const float aspect = _overlayCamera->Aspect();
    camera.target = cameraRenderTexture->renderTexture();
    meshRenderer->material = ChooseMaterial(aspect);
    meshRenderer->material->SetMainTexture(camera.target);
    // The overlay view is 2 units high and 2 * aspect wide, so this makes the quad of size 1 fill
    // it exactly.
    postprocessGO->SetLocalScale({2 * aspect, 2, 1});
}

engine::Material& DeformViewController::ChooseMaterial(float aspect) {
    // Blur wins over the wave when both are running. With neither, the picture is drawn unchanged.
    if (blurRadius > 0) return menuMaterial();
    if (progress == 0) return defaultMaterial();
    // Passes the offset from the target to the middle of the view: a target at (0.7, 0.4) gives
    // (-0.2, 0.1).
    deformMaterial().SetVector("_Params", {0.5f - _center, _radius, progress});
    deformMaterial().SetVector("_Params2", {aspect, 1, 1, 1});
    return deformMaterial();
}

void DeformViewController::OnAfterDraw(engine::Camera& camera) {
    // The redirection lasts for one draw; the next `OnBeforeCull` sets it again with whichever
    // texture is current by then.
    camera.target = {};
}

void DeformViewController::DoPostprocess() {
    if (!QualitySettingsManager::postprocess()) return;
    engine::RenderTexture& picture = *cameraRenderTexture->renderTexture();
    // Copied before the blur below, so reflections get this frame's picture without it.
    if (const auto reflection = cameraRenderTexture->downsampledRenderTexture()) {
        engine::Drawing::Blit(picture, reflection);
    }
    // Takes effect when the texture component next checks its state, so the first blurred frame
    // still has the full size. After that a window 1920 wide is blurred at 480.
    cameraRenderTexture->downsampling = blurRadius > 0 ? kBlurDownsampling : 1;
    if (blurRadius <= 0) return;
    menuMaterial().SetMainColor(engine::Lerp(kNoTint, blurColor, blurRadius));
    // The passes are rounded up so that even a faint blur gets one. If the default were 4, a
    // `blurRadius` of 0.3 would run 2 passes. The radius grows continuously alongside.
    BlurTexture(picture, static_cast<int>(std::ceil(blurRadius * DEFAULT_BLUR_ITERATIONS)),
                blurRadius * DEFAULT_BLUR_RADIUS);
}

void DeformViewController::BlurTexture(engine::RenderTexture& texture, int iterations, float radius) {
    constexpr int kAcross = 0;
    constexpr int kUpAndDown = 1;
    // Rebuilt when the picture changes size, as it does when the downsampling above sets in.
    if (!halfBlurred || halfBlurred->Size() != texture.Size()) {
        halfBlurred = CameraRenderTexture::CreateRenderTexture(halfBlurred, texture.Width(), texture.Height(), 1, 0);
    }
    blurMaterial().SetNumber("_Radius", radius);
    for (int i = 0; i < iterations; ++i) {
        // Each round blurs sideways into the buffer and then vertically back, so the result always
        // ends up in `texture`.
        engine::Drawing::Blit(texture, halfBlurred, blurMaterial(), kAcross);
        engine::Drawing::Blit(*halfBlurred, texture, blurMaterial(), kUpAndDown);
    }
}

}  // namespace Ruvek
