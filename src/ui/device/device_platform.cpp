/*
 * Translates the engine's notion of the running device into the flags that masks are tested
 * against, and passes on its touch pressure report.
 */
#include "ui/device/device_platform.h"

#include "engine/platform/device.h"

namespace Ruvek {

DevicePlatform DevicePlatformUtils::platform() {
    switch (engine::Device::Current().platform) {
        case engine::Platform::Linux: return DevicePlatform::LinuxPlayer;
        case engine::Platform::Windows: return DevicePlatform::WindowsPlayer;
        case engine::Platform::MacOS: return DevicePlatform::OSXPlayer;
        case engine::Platform::Android: return DevicePlatform::Android;
        case engine::Platform::IPhone: return DevicePlatform::IPhonePlayer;
        case engine::Platform::TvOS: return DevicePlatform::tvOS;
        case engine::Platform::Other: break;
    }
    // Platform::Other leaves the switch and arrives here. Unknown is a bit of its own, so a mask
    // can name this case too.
    return DevicePlatform::Unknown;
}

bool Capabilities::touchPressureSupported() {
    return engine::Device::Current().reportsTouchPressure;
}

}  // namespace Ruvek
