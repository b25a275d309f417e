#pragma once

#include <span>

#include "engine/base/function_ref.h"
#include "engine/base/ref.h"
#include "engine/math/rect.h"
#include "engine/render/image.h"

namespace engine {

class Camera;
class Material;
class Painter;
class RenderTexture;
class Texture;

/// The picture of a frame. When the window does not draw, all hooks still run, and the rest does nothing.
namespace Drawing {

/// For the frame loop: starts the picture and draws the live cameras by depth.
void DrawCameras();
/// Lets `paint` draw over the cameras' picture, in screen positions. It is not called when the window does not draw.
void DrawOverlay(FunctionRef<void(Painter&)> paint);
/// For the frame loop.
void Present();

/// Draws one camera now, with its hooks, even a disabled one.
void DrawCamera(Camera& camera);
/// The camera whose hooks are running.
Ref<Camera> CurrentCamera();

/// From a camera's `OnAfterDraw`: each two world points are a line one pixel wide. Does nothing at any other time.
void DrawLines(std::span<const Vec3> points, Color color);
/// The same, with each three points a triangle.
void DrawTriangles(std::span<const Vec3> points, Color color);

/// Stretches `source` over `destination` (empty for the screen), as a plain copy or as the main texture of `material`.
void Blit(Texture& source, const Ref<RenderTexture>& destination, const Ref<Material>& material = {}, int pass = 0);

/// The opaque picture of this frame, for routines that waited for its end. Off screen it lasts until the next frame.
/// Black when the window does not draw.
Image Capture();
/// A part of it, in screen positions; black beyond the screen.
Image Capture(const Rect& area);

/// The screen's multisampling from the next frame on; 1 or less is none. A device that lacks this count takes the next
/// lower one.
void SetSamples(int samples);
int Samples();

/// Since this frame's picture was started.
int DrawCallCount();

}  // namespace Drawing
}  // namespace engine
