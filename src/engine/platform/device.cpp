/*
 * Answers questions about the machine through SDL, the system's network interfaces and the
 * environment. Detect returns a new Device and leaves the current one untouched, so its findings
 * count only once a caller assigns them.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstdlib>

#include "engine/base/static.h"

namespace engine {
namespace {

Static<Device> current;

Platform DetectPlatform() {
    static constexpr std::pair<std::string_view, Platform> kNames[] = {
        {"Linux", Platform::Linux},     {"Windows", Platform::Windows}, {"Mac OS X", Platform::MacOS},
        {"Android", Platform::Android}, {"iOS", Platform::IPhone},      {"tvOS", Platform::TvOS},
    };
    for (const auto& [name, platform] : kNames) {
        if (name == SDL_GetPlatform()) return platform;
    }
    return Platform::Other;
}

bool DetectTouchScreen() {
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i) {
        // Only direct devices count, where the finger touches the picture itself; trackpads report
        // another type.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT) return true;
    }
    return false;
}

bool DetectNetwork() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool found = false;
    // The loop ends through its condition, not a return, so that the list is always freed.
    for (const ifaddrs* each = interfaces; each && !found; each = each->ifa_next) {
        found = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Device& Device::Current() {
    return *current;
}

Device Device::Detect() {
    // Fields not named here, such as shaderLevel, keep their defaults.
    return {
        .platform = DetectPlatform(),
        .memoryMegabytes = SDL_GetSystemRAM(),
        .hasTouchScreen = DetectTouchScreen(),
        .hasNetwork = DetectNetwork(),
    };
}

std::filesystem::path Device::UserDataFolder(std::string_view gameName) {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        // An unset variable becomes an empty path, since a path cannot be built from null.
        return std::filesystem::path(value ? value : "");
    };
    const std::filesystem::path dataHome = variable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored like an unset one: with HOME at /home/u, the game "g"
    // gets /home/u/.local/share/g.
    return (dataHome.is_absolute() ? dataHome : variable("HOME") / ".local/share") / gameName;
}

bool Device::IsDesktop() const {
    return platform == Platform::Linux || platform == Platform::Windows || platform == Platform::MacOS;
}

// TvOS counts as neither mobile nor desktop.
bool Device::IsMobile() const {
    return platform == Platform::Android || platform == Platform::IPhone;
}

}  // namespace engine
