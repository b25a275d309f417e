#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Texture;
}  // namespace engine

namespace Ruvek {

struct ScreenshotSetting {
    std::string name;
    int width = 1920;
    int height = 1024;
    int antialiasing = 8;
};

/// Takes pictures of the game, and shares them.
class Screenshot {
public:
    using Callback = std::function<void(engine::Ref<engine::Texture>)>;

    /// The latest capture, until the next one or `Clear`.
    inline static engine::Static<engine::Ref<engine::Texture>> texture;

    /// Takes the picture of this frame without the game's overlay, and calls back at the frame's end.
    static void Capture(Callback onComplete);
    static void Clear();

    /// These say whether a file was written. They do nothing without a picture or a path, and log a failure.
    static bool SaveTextureAsJPG(const std::string& path) { return SaveTextureAsJPG(*texture, path); }
    static bool SaveTextureAsJPG(const engine::Ref<engine::Texture>& picture, const std::string& path);

    /// Shares the capture with the usual words; `text` is only logged.
    static void ShareScreenshot(std::string_view text);
    /// Writes the picture to `location` and offers the text, without the file, to an app of the player's choice.
    /// Says whether the file was written. Failures are logged.
    static bool ShareImage(const std::string& text, const engine::Ref<engine::Texture>& picture,
                           const std::string& location);

    /// `boast`, followed by the game's tags and link.
    static std::string ShareText(std::string_view boast = "I was born to be cool!");
    static std::string SharePath();
};

}  // namespace Ruvek
