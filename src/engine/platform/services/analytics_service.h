#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/services/service.h"

namespace engine {

/// Takes notice of how the game is played. On a desktop nothing is sent or kept.
class AnalyticsService : public Service<AnalyticsService> {
public:
    using Value = std::variant<int, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    /// Says whether the event was taken.
    virtual bool Send(std::string_view /*event*/, const Parameters& /*parameters*/) { return false; }
};

}  // namespace engine
