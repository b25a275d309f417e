#pragma once

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

namespace Ruvek::RenderTextureUtils {

/// Borrowed for the length of a capture.
inline constexpr int EMPTY_LAYER = 31;

/// Draws `root` and its active descendants alone, as seen from `distance` in front, into a new texture that covers
/// `size` units and is `ppm` pixels high. The caller destroys it.
engine::Ref<engine::RenderTexture> CaptureScreen(engine::Vec2 size, engine::Node& root, float distance, int ppm);
engine::Ref<engine::RenderTexture> CaptureScreen(engine::Vec2 size, engine::Vec2 offset, engine::Node& root,
                                                 float distance, int ppm);

}  // namespace Ruvek::RenderTextureUtils
