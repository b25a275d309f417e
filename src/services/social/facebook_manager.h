#pragma once

#include "engine/platform/services/backend_service.h"
#include "engine/scene/component.h"

namespace Ruvek {

class FacebookButton;

/// Ties the player's social account to their record in the cloud. A login goes on to the backend, stores the e-mail
/// address, gives the user a role and fetches the save.
class FacebookManager : public engine::Component {
public:
    using User = engine::BackendService::User;

    static void Describe(engine::Type<FacebookManager>&) {}

    /// For tests, which have no other way into the feature.
    inline static engine::Static<bool> assumeSupport;

    /// It asks for a device that is both kinds of phone at once, so the feature is off on every platform.
    static bool supportsFacebook();
    static bool isFacebookLoggedIn();

    void facebookButtonPress(FacebookButton& buttonFB);
    void ConnectToFacebook();
    void DisconnectFromFacebook();
    /// Takes up whatever login the network has now.
    void OnFacebookInit();

    void OnWake() override;

private:
    static void initCallback();
    static void onHideApp(bool shown);
    static void OnUserRoleCreated();

    void RefreshButton();
    void OnFacebookConnect();
    void OnFacebookLoginComplete(const User& user);
    engine::Routine EmailFetchComplete(User user, engine::SocialService::Fields answer);
    engine::Routine OnEmailHuntComplete(User user);

    /// The one pressed last. Its screen may be gone by the time an answer comes.
    engine::Ref<FacebookButton> button;
};

}  // namespace Ruvek
