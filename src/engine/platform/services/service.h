#pragma once

#include <memory>
#include <utility>

#include "engine/base/static.h"

namespace engine {

/// Something outside the game that a device may or may not offer. `T` itself is what a desktop has;
/// a port or a test derives from it and installs that in its place, until the application ends.
///
///     AnalyticsService::Current().Send("won", {});
///     auto& fake = AnalyticsService::Install<RecordingAnalytics>();
template <class T>
class Service {
public:
    Service() = default;
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;
    virtual ~Service() = default;

    static T& Current() { return Slot() ? *Slot() : Install<T>(); }

    template <class Replacement, class... Args>
    static Replacement& Install(Args&&... args) {
        Slot() = std::make_unique<Replacement>(std::forward<Args>(args)...);
        return static_cast<Replacement&>(*Slot());
    }

private:
    static std::unique_ptr<T>& Slot() {
        static Static<std::unique_ptr<T>> slot;
        return *slot;
    }
};

}  // namespace engine
