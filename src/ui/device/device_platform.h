/*
 * Defines platforms as single bits, so that one value can hold a set of them, together with the
 * query for the running platform and the test that matches the two. Capabilities answers separate
 * questions about features, which callers ask before they use one.
 */
#pragma once

namespace Ruvek {

/// Flags, so that a scene can name a set of platforms: `[Android, IPhonePlayer]`.
enum class DevicePlatform {
    // Each flag needs its own bit; a shared one would make two platforms match the same masks. A
    // value of zero names no platform, not even this one.
    Unknown = 1 << 0,
    OSXEditor = 1 << 1,
    OSXPlayer = 1 << 2,
    WindowsPlayer = 1 << 3,
    OSXWebPlayer = 1 << 4,
    OSXDashboardPlayer = 1 << 5,
    WindowsWebPlayer = 1 << 6,
    WindowsEditor = 1 << 7,
    IPhonePlayer = 1 << 8,
    XBOX360 = 1 << 9,
    PS3 = 1 << 10,
    Android = 1 << 11,
    LinuxPlayer = 1 << 12,
    WebGLPlayer = 1 << 13,
    WSAPlayerX86 = 1 << 14,
    WSAPlayerX64 = 1 << 15,
    WSAPlayerARM = 1 << 16,
    WP8Player = 1 << 17,
    BlackBerryPlayer = 1 << 18,
    TizenPlayer = 1 << 19,
    PSP2 = 1 << 20,
    PS4 = 1 << 21,
    PSM = 1 << 22,
    XboxOne = 1 << 23,
    SamsungTVPlayer = 1 << 24,
    WiiU = 1 << 25,
    tvOS = 1 << 26,
    Switch = 1 << 27,
};

constexpr DevicePlatform operator|(DevicePlatform a, DevicePlatform b) {
    return static_cast<DevicePlatform>(static_cast<int>(a) | static_cast<int>(b));
}

class DevicePlatformUtils {
public:
    /// The flag of the running platform.
    static DevicePlatform platform();

    // True if the two share at least one bit. Android | IPhonePlayer is 0x800 | 0x100 = 0x900;
    // with IPhonePlayer that leaves 0x100, a match, and with PS4 it leaves 0.
    static constexpr bool Contains(DevicePlatform DeviceMask, DevicePlatform device) {
        return (static_cast<int>(DeviceMask) & static_cast<int>(device)) != 0;
    }
};

/// What the device has to offer.
class Capabilities {
public:
    static bool webBrowserSupported() { return true; }
    static bool everyPlaySupported() { return true; }
    static bool touchPressureSupported();
};

}  // namespace Ruvek
