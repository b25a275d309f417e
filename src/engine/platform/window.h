#pragma once

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

#include "engine/base/list.h"

namespace engine {

/// Where the picture goes.
enum class Display {
    None,       ///< Nothing is drawn. The screen still has a size, and captures are blank.
    Offscreen,  ///< Drawn with real OpenGL into memory; needs no display server.
    Window,
};

struct Resolution {
    int width = 0;
    int height = 0;

    /// Reads "1280x720"; throws for anything else.
    static Resolution Parse(const std::string& text);

    bool operator==(const Resolution&) const = default;
};

struct WindowOptions {
    Display display = Display::None;
    Resolution size{1280, 720};
    std::string title;
};

/// There is no display, or no OpenGL ES 3. The text is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The application's one window and its OpenGL ES 3 context; it closes with the application.
/// Screen positions are in pixels from the bottom left corner.
namespace Window {

/// Throws `DisplayError`.
void Open(const WindowOptions& options);

Display Kind();
/// Whether there is an OpenGL context, and it is not being spared.
bool Draws();
/// Lets frames pass undrawn although there is a context, for a tool that looks at only a few of them.
void SkipDrawing(bool skip);

/// The size of the screen in pixels, never below 1. It changes only in `Refresh` and `Resize`.
int Width();
int Height();
glm::vec2 Size();
/// Pixels to the inch; 96 where the display does not say.
float Dpi();

/// Takes over the size the player has given the window. Once a frame, after the events were read.
void Refresh();
void Resize(Resolution size);
/// Turns a position in a mouse event (window points from the top left) into a screen position.
glm::vec2 ToScreen(glm::vec2 windowPoint);

Resolution DesktopResolution();
/// The sizes the display offers, smallest first; never empty.
List<Resolution> Resolutions();

bool IsFullScreen();
void SetFullScreen(bool fullScreen);

/// Whether `Present` really waits for the display: some drivers refuse.
bool HasVerticalSync();
void SetVerticalSync(bool enabled);

void Present();

}  // namespace Window
}  // namespace engine
