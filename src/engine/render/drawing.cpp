#include "engine/render/drawing.h"

#include <GLES3/gl3.h>

#include <deque>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/gl/gl_surface.h"
#include "engine/render/hooks.h"
#include "engine/render/material.h"
#include "engine/render/painter.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/render/view.h"

namespace engine::Drawing {
namespace {

constexpr Color32 kOpaqueBlack = ToColor32(kBlack);

/// A camera's turn to draw. Turns nest when a hook asks another camera to draw.
struct Turn {
    Ref<Camera> camera;
    /// As they were when it drew: its hooks may change the camera afterwards.
    Ref<RenderTexture> target;
    Mat4 toClip;
    bool takesLines = false;
    View view;
};

struct State {
    std::optional<Painter> painter;
    /// Stands in for the window's own surface when that is off screen or cannot multisample.
    std::optional<GlSurface> screen;
    int samples = 1;
    List<Ref<Camera>> cameras;
    std::deque<Turn> turns;
    int openTurns = 0;
    Ref<RenderTexture> effectSource;
    Ref<Material> copyMaterial;
    Geometry wholeTarget;
};

Static<State> state;

Turn* CurrentTurn() {
    return state->openTurns > 0 ? &state->turns[state->openTurns - 1] : nullptr;
}

/// Gives the screen the window's size and the samples asked for. Like the window, a screen with one sample has no
/// stencil, so that off screen masks take the same way as in the window.
void FitScreen() {
    std::optional<GlSurface>& screen = state->screen;
    const int samples = GlSurface::OfferedSamples(state->samples);
    if (samples == 1 && Window::Kind() == Display::Window) return screen.reset();
    if (screen && screen->Width() == Window::Width() && screen->Height() == Window::Height() &&
        screen->Samples() == samples) {
        return;
    }
    screen.emplace(Window::Width(), Window::Height(), samples, samples > 1);
}

GlSurface* SurfaceOf(const Ref<RenderTexture>& target) {
    if (target) return &target->Surface();
    if (!state->screen && Window::Kind() == Display::Offscreen) FitScreen();
    return state->screen ? &*state->screen : nullptr;
}

/// Lets `paint` draw into `target`, and sends all of it, so that nothing waits while game code runs.
void PaintInto(const Ref<RenderTexture>& target, const Mat4& toClip, FunctionRef<void(Painter&)> paint) {
    if (!Window::Draws()) return;
    Painter& painter = state->painter ? *state->painter : state->painter.emplace();
    painter.Begin(SurfaceOf(target), toClip);
    paint(painter);
    painter.Flush();
}

/// Lets what reads or shows the screen find all of its picture there.
void Settle() {
    if (state->painter) state->painter->Settle();
}

/// A copy of what `target` holds, for an effect to read while it draws there.
RenderTexture& CopyForEffect(const Ref<RenderTexture>& target) {
    Settle();
    const glm::ivec2 size(target ? target->Size() : Window::Size());
    Ref<RenderTexture>& copy = state->effectSource;
    if (!copy || copy->Size() != Vec2(size)) {
        DestroyNow(copy);
        copy = RenderTexture::Create(size.x, size.y);
    }
    if (Window::Draws()) GlSurface::Copy(SurfaceOf(target), &copy->Surface(), size.x, size.y);
    return *copy;
}

void TakeTurn(Turn& turn, Camera& camera) {
    const Node& node = camera.GetNode();
    turn.camera = camera;
    turn.takesLines = false;
    CallHooks<CameraHooks>(node, [&](CameraHooks& hooks) { hooks.OnBeforeCull(camera); });

    turn.view.Gather(camera);
    turn.target = camera.target;
    turn.toClip = camera.WorldToClip();
    PaintInto(turn.target, turn.toClip, [&](Painter& painter) {
        if (camera.clear == ClearMode::Color) painter.Clear(camera.background);
        turn.view.Paint(painter);
    });

    turn.takesLines = true;
    CallHooks<CameraHooks>(node, [&](CameraHooks& hooks) { hooks.OnAfterDraw(camera); });
    turn.takesLines = false;
    CallHooks<ImageEffect>(node, [&](ImageEffect& effect) { effect.OnImage(CopyForEffect(turn.target), turn.target); });
}

void ListCamerasByDepth(List<Ref<Camera>>& cameras) {
    cameras.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        const auto depthOf = [](const Ref<Camera>& other) { return other->depth; };
        cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, depthOf), camera);
    }
}

void DrawImmediately(Primitive kind, std::span<const Vec3> points, Color color) {
    const Turn* turn = CurrentTurn();
    if (!turn || !turn->takesLines) return;
    PaintInto(turn->target, turn->toClip, [&](Painter& painter) { painter.Draw(kind, points, {.tint = color}); });
}

Material& CopyMaterial() {
    if (!state->copyMaterial) state->copyMaterial = Material::Create("Unlit/Texture");
    return *state->copyMaterial;
}

}  // namespace

void DrawCameras() {
    Settle();
    if (Window::Draws()) FitScreen();
    PaintInto({}, Mat4(1), [](Painter& painter) {
        painter.StartFrame();
        painter.Clear(kBlack);
    });

    ListCamerasByDepth(state->cameras);
    for (const Ref<Camera>& camera : state->cameras) {
        if (!camera || !camera->IsLive()) continue;
        camera->MeasureVelocity();
        DrawCamera(*camera);
    }
}

void DrawOverlay(FunctionRef<void(Painter&)> paint) {
    // Depth plays no part here, so that a turned or stray z cuts nothing off.
    Mat4 toClip = glm::ortho(0.f, Window::Size().x, 0.f, Window::Size().y);
    toClip[2][2] = 0;
    PaintInto({}, toClip, paint);
}

void Present() {
    Settle();
    if (Window::Kind() == Display::Offscreen) return glFinish();
    if (state->screen) GlSurface::Copy(&*state->screen, nullptr, state->screen->Width(), state->screen->Height());
    Window::Present();
}

void DrawCamera(Camera& camera) {
    if (state->openTurns == std::ssize(state->turns)) state->turns.emplace_back();
    Turn& turn = state->turns[state->openTurns++];
    Guarded(&camera, [&] { TakeTurn(turn, camera); });
    --state->openTurns;
}

Ref<Camera> CurrentCamera() {
    const Turn* turn = CurrentTurn();
    return turn ? turn->camera : nullptr;
}

void DrawLines(std::span<const Vec3> points, Color color) {
    DrawImmediately(Primitive::Lines, points, color);
}

void DrawTriangles(std::span<const Vec3> points, Color color) {
    DrawImmediately(Primitive::Triangles, points, color);
}

void Blit(Texture& source, const Ref<RenderTexture>& destination, const Ref<Material>& material, int pass) {
    Material& used = material ? *material : CopyMaterial();
    if (destination.Get() == &source) throw std::invalid_argument("a texture cannot be blitted onto itself");
    if (pass < 0 || pass >= used.GetShader().Code().PassCount()) {
        throw std::out_of_range(fmt::format("{} has no pass {}", used.GetShader().Label(), pass));
    }

    if (state->wholeTarget.triangles.empty()) state->wholeTarget.AddQuad({-1, -1, 2, 2});
    PaintInto(destination, Mat4(1), [&](Painter& painter) {
        painter.Draw(state->wholeTarget, Mat4(1), {.material = &used, .texture = &source, .pass = pass});
    });
}

Image Capture() {
    if (!Window::Draws()) return {Window::Width(), Window::Height(), kOpaqueBlack};
    Settle();
    Image image = GlSurface::Read(SurfaceOf({}), Window::Width(), Window::Height());
    for (Color32& pixel : image.Pixels()) pixel.a = kOpaqueBlack.a;
    return image;
}

Image Capture(const Rect& area) {
    const glm::ivec4 pixels(glm::round(Vec4(area.Min(), area.Size())));
    Image image(pixels.z, pixels.w, kOpaqueBlack);
    image.Paste(Capture(), -pixels.x, -pixels.y);
    return image;
}

void SetSamples(int samples) {
    state->samples = std::max(samples, 1);
}

int Samples() {
    return state->samples;
}

int DrawCallCount() {
    return state->painter ? state->painter->drawCalls : 0;
}

}  // namespace engine::Drawing
