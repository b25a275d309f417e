/*
 * Keeps one SDL window, its OpenGL context and the screen size in a shared `state` that the window
 * functions read and change. `Open` comes first: it starts the video driver, creates the window
 * and context, and then records the display kind. Without a visible window the later functions
 * leave SDL alone, and the size is simply the one last asked for. With one, a size is requested in
 * window points but kept in pixels, so it is read back through `Refresh`.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "engine/base/log.h"
#include "engine/base/static.h"

namespace engine::Window {
namespace {

constexpr float kUsualDpi = 96;
constexpr Resolution kSmallestWindow{480, 270};

struct State {
    State() = default;
    State(const State&) = delete;
    // Tears down in the reverse order of creation, since the context depends on the window and the
    // window on the video subsystem. The tests let a start that threw halfway release just what it
    // had made.
    ~State() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    Display display = Display::None;
    bool skipsDrawing = false;
    Resolution size = WindowOptions().size;
    bool fullScreen = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

Static<State> state;

bool IsShown() {
    return state->display == Display::Window;
}

int DisplayIndex() {
    // SDL answers with a negative number on failure, which becomes the first display.
    return std::max(SDL_GetWindowDisplayIndex(state->window), 0);
}

Resolution AtLeastOnePixel(Resolution size) {
    // A drawable of 0x0 becomes 1x1, so that dividing by the size, as for an aspect ratio, never
    // meets zero.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void StartVideo(Display display) {
    // Left to choose, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    if (display == Display::Offscreen) {
        driver = "offscreen";
    } else if (!driver) {
        // SDL tries the names in order, so X11 is preferred and Wayland is the fallback. A driver
        // named in the environment is kept for a visible window, but not off screen.
        driver = SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    }
    // Override priority is needed because a plain hint would lose to the environment variable of
    // the same name.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
    }
    state->videoStarted = true;
}

void CreateContext(const WindowOptions& options) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // Without depth or stencil, which a software rasteriser would load and keep for every pixel of every frame: a
    // mask in the window borrows a surface that has a stencil.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // Off screen the picture is drawn into a surface of the drawing module's, so the window's own need not be larger
    // than a pixel: at full size it would hold two unused pictures.
    const Resolution size = options.display == Display::Offscreen ? Resolution{1, 1} : state->size;
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                     size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state->window) state->context = SDL_GL_CreateContext(state->window);
    // A failed window leaves the context null too, so this one test covers both failures.
    if (!state->context) throw DisplayError(fmt::format("OpenGL ES 3 is not available ({}).", SDL_GetError()));
}

}  // namespace

void Open(const WindowOptions& options) {
    state->size = AtLeastOnePixel(options.size);
    if (options.display == Display::None) return;

    StartVideo(options.display);
    CreateContext(options);
    // Set after everything that can throw, so a failed start still reports `None`. It also has to
    // precede the calls below, which do nothing until `IsShown()` is true.
    state->display = options.display;
    if (!IsShown()) return;

    SDL_SetWindowMinimumSize(state->window, kSmallestWindow.width, kSmallestWindow.height);
    SetVerticalSync(true);
    // On a high-density display the drawable can have more pixels than the size requested, so the
    // real one is read at once.
    Refresh();
}

Display Kind() {
    return state->display;
}

bool Draws() {
    return state->display != Display::None && !state->skipsDrawing;
}

void SkipDrawing(bool skip) {
    state->skipsDrawing = skip;
}

int Width() {
    return state->size.width;
}

int Height() {
    return state->size.height;
}

glm::vec2 Size() {
    return {Width(), Height()};
}

float Dpi() {
    float dpi = 0;
    if (IsShown()) SDL_GetDisplayDPI(DisplayIndex(), &dpi, nullptr, nullptr);
    // The value stays 0 when there is no window or the query fails, which selects the usual
    // density.
    return dpi > 0 ? dpi : kUsualDpi;
}

void Refresh() {
    if (!IsShown()) return;
    Resolution size;
    SDL_GL_GetDrawableSize(state->window, &size.width, &size.height);
    state->size = AtLeastOnePixel(size);
}

void Resize(Resolution size) {
    state->size = AtLeastOnePixel(size);
    // SDL takes this size in window points. `Refresh` then replaces the stored size with the
    // pixels really obtained, which may differ.
    if (IsShown()) SDL_SetWindowSize(state->window, Width(), Height());
    Refresh();
}

glm::vec2 ToScreen(glm::vec2 windowPoint) {
    Resolution points = state->size;
    if (IsShown()) SDL_GetWindowSize(state->window, &points.width, &points.height);
    // Scales points to pixels, then flips y. With a 640x360 window on a 1280x720 drawable, (100,
    // 50) becomes pixel (200, 100) and then (200, 620). Without a window the scale is 1.
    const glm::vec2 pixel = windowPoint * (Size() / glm::vec2(points.width, points.height));
    return {pixel.x, Size().y - pixel.y};
}

Resolution DesktopResolution() {
    SDL_DisplayMode mode;
    if (IsShown() && SDL_GetDesktopDisplayMode(DisplayIndex(), &mode) == 0) return {mode.w, mode.h};
    return state->size;
}

List<Resolution> Resolutions() {
    List<Resolution> sizes{DesktopResolution()};
    const int modeCount = IsShown() ? SDL_GetNumDisplayModes(DisplayIndex()) : 0;
    for (int i = 0; i < modeCount; ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(DisplayIndex(), i, &mode) != 0) continue;
        // Displays list one size several times, for instance once per refresh rate, so repeats are
        // dropped.
        if (!sizes.Contains({mode.w, mode.h})) sizes.push_back({mode.w, mode.h});
    }
    // Width decides and height breaks ties: 1280x720 comes before 1280x800.
    std::ranges::sort(sizes, {}, [](Resolution size) { return std::tuple(size.width, size.height); });
    return sizes;
}

bool IsFullScreen() {
    return state->fullScreen;
}

void SetFullScreen(bool fullScreen) {
    // The desktop variant keeps the display's own mode. If the switch fails, the stored flag stays
    // as it was; without a window the wish is just recorded.
    if (IsShown() && SDL_SetWindowFullscreen(state->window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot switch full screen: {}", SDL_GetError());
        return;
    }
    state->fullScreen = fullScreen;
}

bool HasVerticalSync() {
    return IsShown() && SDL_GL_GetSwapInterval() != 0;
}

void SetVerticalSync(bool enabled) {
    if (IsShown()) SDL_GL_SetSwapInterval(enabled ? 1 : 0);
}

void Present() {
    if (IsShown()) SDL_GL_SwapWindow(state->window);
}

}  // namespace engine::Window

engine::Resolution engine::Resolution::Parse(const std::string& text) {
    constexpr int kLargestSide = 16384;
    const auto fits = [](int side) { return side > 0 && side <= kLargestSide; };
    Resolution size;
    char rest = 0;
    // The third conversion catches trailing text: "1280x720" reads two items, but "1280x720p"
    // reads three and is refused. Six digits at most keep each number within an `int` before the
    // range check.
    const bool read = std::sscanf(text.c_str(), "%6dx%6d%c", &size.width, &size.height, &rest) == 2;
    if (!read || !fits(size.width) || !fits(size.height))
        throw std::invalid_argument("expected a size such as 1280x720");
    return size;
}
