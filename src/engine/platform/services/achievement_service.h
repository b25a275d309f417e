#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/services/service.h"

namespace engine {

/// The store's achievements. A desktop has none, and nobody is signed in.
class AchievementService : public Service<AchievementService> {
public:
    virtual bool IsSignedIn() const { return false; }

    /// `percent` is 100 for a completed achievement.
    virtual void Report(std::string_view /*id*/, double /*percent*/, const std::function<void(bool success)>& onDone) {
        if (onDone) onDone(false);
    }

    /// Opens the store's own list, and says whether it could.
    virtual bool ShowList() { return false; }
};

}  // namespace engine
