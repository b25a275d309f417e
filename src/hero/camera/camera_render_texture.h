#pragma once

#include "engine/render/hooks.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// On the game camera: keeps the textures of post-processing in step with the screen and the quality settings.
class CameraRenderTexture : public engine::Component, public engine::CameraHooks {
public:
    using Target = engine::Ref<engine::RenderTexture>;

    static void Describe(engine::Type<CameraRenderTexture>& type);

    /// With the main texture and the reflection texture; either may be empty.
    inline static engine::Static<engine::Event<Target, Target>> OnRenderTextureCreated;

    /// Destroys `rt` and makes its successor. `antialiasing` is a quality level.
    static Target CreateRenderTexture(const Target& rt, int width, int height, int downsample, int antialiasing);
    static void ClearRendertTexture(const Target& texture);
    /// The samples a pixel for a quality level.
    static int UpdateAntialiasing(int level);

    /// What the cameras draw into; empty without post-processing.
    Target renderTexture();
    /// The copy that water and glass reflect; empty without reflections.
    Target downsampledRenderTexture();

    /// Without `force`, only when something has changed.
    void CreateRenderTextures(bool force);
    void UpdateMainTexture();
    void UpdateReflectionTexture();
    void Clear();

    void OnWake() override;
    void OnEnable() override { CreateRenderTextures(false); }
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }
    void OnBeforeCull(engine::Camera&) override { CreateRenderTextures(false); }

    /// The main texture is this many times smaller than the screen.
    int downsampling = 1;

private:
    bool IsUpToDate() const;
    void OnReflectionChanged();
    void OnAntialiasingChanged();
    void Announce();

    int lastCameraPixelWidth = 0;
    int lastCameraPixelHeight = 0;
    int lastDownsampling = 0;
    Target _renderTexture;
    Target _downsampledRenderTexture;
};

}  // namespace Ruvek
