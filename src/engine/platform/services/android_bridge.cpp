/*
 * Implements the bridge for a device without Java: both calls end in a `BridgeError`, and the one
 * from `Invoke` names the class and method asked for.
 */
#include "engine/platform/services/android_bridge.h"

#include <fmt/core.h>

namespace engine {

AndroidBridge::Handle AndroidBridge::Activity() {
    throw BridgeError("There is no Android activity on this device");
}

AndroidBridge::Value AndroidBridge::Invoke(std::string_view className, std::string_view staticMethod,
                                           const Arguments&) {
    throw BridgeError(fmt::format("Cannot call {}.{}: this is not an Android device", className, staticMethod));
}

}  // namespace engine
