/*
 * Owns the texture that the game camera draws into and the smaller copy used for reflections.
 * Before each cull, `CreateRenderTextures` compares the window size, the downsampling and the
 * wanted textures with what exists, and rebuilds only on a difference. Changes of the quality
 * levels arrive as events and rebuild directly. After either kind of rebuild the new pair is
 * announced to the listeners.
 */
#include "hero/camera/camera_render_texture.h"

#include "core/startup/quality_settings_manager.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "engine/render/render_texture.h"

namespace Ruvek {
namespace {

constexpr int kHighestLevel = 3;

bool WantsReflection() {
    // The reflection is copied from the main texture, which exists only with post-processing.
    return QualitySettingsManager::postprocess() && QualitySettingsManager::reflections() > 0;
}

}  // namespace

RUVEK_REGISTER(CameraRenderTexture);

void CameraRenderTexture::Describe(engine::Type<CameraRenderTexture>& type) {
    type.Field("downsampling", &CameraRenderTexture::downsampling);
}

CameraRenderTexture::Target CameraRenderTexture::CreateRenderTexture(const Target& rt, int width, int height,
                                                                     int downsample, int antialiasing) {
    ClearRendertTexture(rt);
    // Keeps a factor of 0 from dividing by zero. The division is in whole pixels: 1920 by 1080
    // with a factor of 4 gives 480 by 270.
    downsample = std::max(downsample, 1);
    return engine::RenderTexture::Create(width / downsample, height / downsample, UpdateAntialiasing(antialiasing));
}

void CameraRenderTexture::ClearRendertTexture(const Target& texture) {
    engine::DestroyNow(texture);
}

int CameraRenderTexture::UpdateAntialiasing(int level) {
    // Levels 1, 2 and 3 give 2, 4 and 8 samples; a level outside that range gives 1.
    return level >= 1 && level <= kHighestLevel ? 1 << level : 1;
}

CameraRenderTexture::Target CameraRenderTexture::renderTexture() {
    if (!_renderTexture) CreateRenderTextures(false);
    return _renderTexture;
}

CameraRenderTexture::Target CameraRenderTexture::downsampledRenderTexture() {
    if (!_downsampledRenderTexture && WantsReflection()) CreateRenderTextures(false);
    return _downsampledRenderTexture;
}

// A texture that the settings do not ask for is not missing: building anew for it would wipe, in every frame, what the
// far parallax camera has just drawn.
bool CameraRenderTexture::IsUpToDate() const {
    return lastCameraPixelWidth == engine::Window::Width() && lastCameraPixelHeight == engine::Window::Height() &&
           lastDownsampling == downsampling &&
           static_cast<bool>(_renderTexture) == QualitySettingsManager::postprocess() &&
           static_cast<bool>(_downsampledRenderTexture) == WantsReflection();
}

void CameraRenderTexture::CreateRenderTextures(bool force) {
    if (!force && IsUpToDate()) return;
    // Recorded even when post-processing is off and nothing gets built, so that the next check
    // finds no change.
    lastCameraPixelWidth = engine::Window::Width();
    lastCameraPixelHeight = engine::Window::Height();
    lastDownsampling = downsampling;
    UpdateMainTexture();
    Announce();
}

void CameraRenderTexture::UpdateMainTexture() {
    if (!QualitySettingsManager::postprocess()) return Clear();
    _renderTexture = CreateRenderTexture(_renderTexture, engine::Window::Width(), engine::Window::Height(),
                                         downsampling, QualitySettingsManager::antialiasing());
    UpdateReflectionTexture();
}

void CameraRenderTexture::UpdateReflectionTexture() {
    if (!WantsReflection()) return ClearRendertTexture(_downsampledRenderTexture);
    // A higher level means a larger copy: levels 1, 2 and 3 divide the window by 3, 2 and 1, and
    // levels above 3 count as 3.
    const int downsample = kHighestLevel + 1 - std::min(QualitySettingsManager::reflections(), kHighestLevel);
    _downsampledRenderTexture = CreateRenderTexture(_downsampledRenderTexture, engine::Window::Width(),
                                                    engine::Window::Height(), downsample, 0);
}

void CameraRenderTexture::Clear() {
    // The members are not reset, so `IsUpToDate` relies on a reference to a destroyed texture
    // testing as empty.
    ClearRendertTexture(_renderTexture);
    ClearRendertTexture(_downsampledRenderTexture);
}

void CameraRenderTexture::OnWake() {
    // `IsUpToDate` cannot see a step between two levels, such as reflections going from 1 to 3, so
    // these events have to trigger the rebuild.
    QualitySettingsManager::onReflectionChanged->Listen(this, &CameraRenderTexture::OnReflectionChanged);
    QualitySettingsManager::onAntialiasingChanged->Listen(this, &CameraRenderTexture::OnAntialiasingChanged);
}

void CameraRenderTexture::OnReflectionChanged() {
    UpdateReflectionTexture();
    Announce();
}

void CameraRenderTexture::OnAntialiasingChanged() {
    UpdateMainTexture();
    Announce();
}

void CameraRenderTexture::Announce() {
    (*OnRenderTextureCreated)(_renderTexture, _downsampledRenderTexture);
}

}  // namespace Ruvek
