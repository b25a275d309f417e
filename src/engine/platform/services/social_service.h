#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/services/service.h"

namespace engine {

/// Proof of a login to the social network. The token is a secret: never log or store it.
struct SocialCredentials {
    std::string userId;
    std::string token;
    std::chrono::system_clock::time_point expiry;
};

/// The player's social network. On a desktop it never becomes ready and every login fails.
/// Each callback that answers a request is called once, whatever the outcome.
class SocialService : public Service<SocialService> {
public:
    using Fields = std::map<std::string, std::string, std::less<>>;

    /// `onShown` is told whenever the network's own dialogs cover the game (false) or give it back (true).
    virtual void Start(const std::function<void()>& onDone, const std::function<void(bool shown)>& /*onShown*/) {
        if (onDone) onDone();
    }
    virtual bool IsReady() const { return false; }

    /// Tells the network that the game is being played.
    virtual void ReportLaunch() {}

    virtual void LogIn(const std::vector<std::string>& /*readPermissions*/, const std::function<void()>& onDone) {
        if (onDone) onDone();
    }
    virtual void LogOut() {}

    /// None while logged out.
    virtual std::optional<SocialCredentials> Credentials() const { return {}; }
    bool IsLoggedIn() const { return Credentials().has_value(); }

    /// Reads from the network's graph. A failure answers with no fields.
    virtual void Query(std::string_view /*path*/, const std::function<void(const Fields&)>& onAnswer) {
        if (onAnswer) onAnswer({});
    }
};

}  // namespace engine
