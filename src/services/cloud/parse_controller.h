#pragma once

#include <chrono>

#include "engine/base/ref.h"
#include "engine/base/static.h"
#include "services/cloud/parse_user_data.h"

namespace engine {
class BackendClient;
}

namespace Ruvek {

/// Keeps the player's save text in the hosted backend. Each request is answered once, also when several overlap, but
/// not at all after the backend's client was destroyed. Loading and saving fail until someone has logged in.
class ParseController {
public:
    using LoginDelegate = std::function<void(bool success, const ParseUserData::User&)>;
    using LoadPlayerDataDelegate = std::function<void(bool success, const std::string& data)>;
    using SavePlayerDataDelegate = std::function<void(bool success)>;

    static constexpr const char* PARSE_DEBUG = "PARSE / ";

    /// Only the first call does anything.
    static void Init();
    /// The token is a secret, which is neither logged nor kept.
    static void Login(std::string userId, std::string accessToken,
                      std::chrono::system_clock::time_point tokenExpiration, LoginDelegate onComplete);
    /// Parts the social account from the backend's user.
    static void logout();
    static void LoadPlayerData(LoadPlayerDataDelegate onComplete);
    static void SavePlayerData(std::string saveData, SavePlayerDataDelegate onComplete);

private:
    using UserData = std::shared_ptr<ParseUserData>;

    inline static engine::Static<engine::Ref<engine::BackendClient>> _Instance;
    inline static engine::Static<UserData> _userData;
    inline static engine::Static<bool> _initialised;

    static std::string APP_ID();
    static std::string DOT_NET_KEY();

    static void Run(engine::Routine routine);
    static engine::Routine LoginCoroutine(engine::SocialCredentials credentials, LoginDelegate onComplete);
    static engine::Routine FetchRecord(UserData record, LoadPlayerDataDelegate onComplete);
    static engine::Routine LoadSaveFile(ParseUserData::File file, LoadPlayerDataDelegate onComplete);
    static engine::Routine SavePlayerDataCoroutine(UserData record, std::string saveData,
                                                   SavePlayerDataDelegate onComplete);
};

}  // namespace Ruvek
