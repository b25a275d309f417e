#pragma once

#include <filesystem>

namespace engine {

enum class Platform { Linux, Windows, MacOS, Android, IPhone, TvOS, Other };

/// What the game may ask about the machine. The screen's size and density are the window's to tell.
struct Device {
    /// The running device. It starts as the plain desktop below, the same on every machine, so that tests repeat.
    /// The game assigns `Detect()` to it; a test assigns whatever it wants to run as.
    static Device& Current();

    /// Asks the real machine.
    static Device Detect();

    /// Where this user's saves of a game belong. The folder need not exist yet.
    static std::filesystem::path UserDataFolder(std::string_view gameName);

    bool IsDesktop() const;
    bool IsMobile() const;

    Platform platform = Platform::Linux;
    /// Ten times the shader model that the graphics device matches.
    int shaderLevel = 35;
    int memoryMegabytes = 8192;
    /// Also comes true with the first touch, for screens that do not announce themselves.
    bool hasTouchScreen = false;
    bool reportsTouchPressure = false;
    /// Whether a network other than the loopback is up.
    bool hasNetwork = false;
};

}  // namespace engine
