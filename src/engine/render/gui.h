#pragma once

#include <string_view>

#include "engine/math/color.h"
#include "engine/math/rect.h"

namespace engine {

class Texture;

/// Panels and pictures for `OnGui`, drawn over everything else. Positions here are in pixels from the TOP left.
namespace Gui {

/// Colours the texts and pictures that follow; white at the start of each frame.
Color Tint();
void SetTint(Color tint);

void DrawTexture(const Rect& area, Texture& texture);

/// Wraps at the area's right edge, if it has a width.
void Label(const Rect& area, std::string_view text);
/// A label under this frame's previous one, starting in the top left corner.
void Line(std::string_view text);
/// True in the frame in which a click on it ends.
bool Button(const Rect& area, std::string_view text);

/// For the frame loop: calls `OnGui` and draws the result. `mouse` is a screen position, from the bottom left.
void Run(Vec2 mouse, bool mouseHeld);

}  // namespace Gui
}  // namespace engine
