#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/hooks.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Material;
class MeshDrawer;
}  // namespace engine

namespace Ruvek {

class CameraRenderTexture;

/// On the game camera: owns the overlay camera, which draws the masks and, with post-processing, puts the other
/// cameras' picture on the screen, blurred or bent by a bark.
class DeformViewController : public engine::Component, public engine::CameraHooks {
public:
    static constexpr int DEFAULT_BLUR_ITERATIONS = 10;
    static constexpr float DEFAULT_BLUR_RADIUS = 0.005f;
    /// The only layer that the overlay camera draws, and that no other camera may.
    static constexpr int cullingLayer = 30;
    static constexpr engine::LayerMask cullingMask = engine::LayerMask::Of(cullingLayer);

    static void Describe(engine::Type<DeformViewController>& type);

    /// It sees from -1 to 1 in y, around the game camera's axis.
    const engine::Ref<engine::Camera>& overlayCamera() const { return _overlayCamera; }
    /// Where `target` is in the viewport.
    engine::Vec2 center() const { return _center; }
    /// The size of the game camera's view.
    const engine::Rect& worldRect() const { return _worldRect; }

    /// Once all cameras have drawn: copies the picture for the reflections, then blurs it.
    void DoPostprocess();
    void BlurTexture(engine::RenderTexture& texture, int iterations, float radius);
    void UpdateRect();
    void onPostgprocessChanged(bool on);

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnBeforeCull(engine::Camera& camera) override;
    void OnAfterDraw(engine::Camera& camera) override;

    int segmentsH = 64;
    int segmentsV = 64;
    /// The strength of the bark's wave, from 0 to 1.
    float progress = 0;
    /// The wave reaches half the view's diagonal divided by this.
    float radius = 2;
    /// From 0 to 1.
    float blurRadius = 0;
    engine::Color blurColor;
    engine::Ref<CameraRenderTexture> cameraRenderTexture;
    /// Where the wave starts.
    engine::Ref<engine::Node> target;

private:
    void CreateOverlay();
    void ShowPicture(bool shown);
    engine::Material& ChooseMaterial(float aspect);

    engine::Material& defaultMaterial();
    engine::Material& deformMaterial();
    engine::Material& blurMaterial();
    engine::Material& menuMaterial();

    engine::Ref<engine::Camera> _overlayCamera;
    engine::Ref<engine::Node> postprocessGO;
    engine::Ref<engine::MeshDrawer> meshRenderer;
    float _radius = 0;
    engine::Vec2 _center;
    engine::Rect _worldRect;
    engine::Ref<engine::Material> _defaultMaterial;
    engine::Ref<engine::Material> _deformMaterial;
    engine::Ref<engine::Material> _blurMaterial;
    engine::Ref<engine::Material> _menuMaterial;
    /// Holds the picture between the two passes of a blur.
    engine::Ref<engine::RenderTexture> halfBlurred;
};

}  // namespace Ruvek
