#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/platform/services/service.h"

namespace engine {

/// There is no Java to call, or the call failed there.
class BridgeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Calls into an Android application's Java classes. Anywhere else every call throws `BridgeError`.
class AndroidBridge : public Service<AndroidBridge> {
public:
    /// A Java object, which only the bridge can look into.
    struct Handle {
        std::uintptr_t id = 0;

        bool operator==(const Handle&) const = default;
    };

    using Value = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, Handle>;
    using Arguments = std::vector<Value>;

    virtual bool IsAvailable() const { return false; }
    virtual Handle Activity();
    virtual Value Invoke(std::string_view className, std::string_view staticMethod, const Arguments& arguments);

    /// `Invoke` for a method that answers with a `Result`; any other answer throws `BridgeError`.
    template <class Result>
    Result Ask(std::string_view className, std::string_view staticMethod, const Arguments& arguments = {}) {
        const Value answer = Invoke(className, staticMethod, arguments);
        if (const auto* result = std::get_if<Result>(&answer)) return *result;
        throw BridgeError(std::string(staticMethod) + " answered with a value of the wrong type");
    }
};

}  // namespace engine
