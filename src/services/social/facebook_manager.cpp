/*
 * Carries a social login through to the cloud save. A finished login passes its credentials to
 * `ParseController`, then the e-mail address is queried and stored, a role is saved, and the
 * player data is loaded into the save slots. Each step starts the next from its answer, so the
 * order lies in the callbacks and routines. Those that need the manager hold a `Ref` to it and
 * stop if it has gone.
 */
#include "services/social/facebook_manager.h"

#include "core/save/save_manager.h"
#include "core/utils/text_utils.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/platform/device.h"
#include "services/cloud/parse_controller.h"
#include "services/cloud/replies.h"
#include "services/social/facebook_button.h"

namespace Ruvek {

namespace Log = engine::Log;
using engine::BackendService;
using engine::SocialService;

RUVEK_REGISTER(FacebookManager);

bool FacebookManager::supportsFacebook() {
    const engine::Platform platform = engine::Device::Current().platform;
    return (platform == engine::Platform::Android && platform == engine::Platform::IPhone) || *assumeSupport;
}

bool FacebookManager::isFacebookLoggedIn() {
    return supportsFacebook() && SocialService::Current().IsLoggedIn();
}

void FacebookManager::facebookButtonPress(FacebookButton& buttonFB) {
    if (!supportsFacebook()) return;
    // The button is remembered before the login starts, since the answer refreshes it through this
    // reference.
    button = buttonFB;
    if (isFacebookLoggedIn()) {
        Log::Info("disconnecting from facebook");
        DisconnectFromFacebook();
    } else {
        Log::Info("connecting to facebook");
        ConnectToFacebook();
    }
}

void FacebookManager::ConnectToFacebook() {
    if (!supportsFacebook()) return;
    // The answer may come after this component is destroyed, hence a checked reference instead of
    // a bare `this`.
    SocialService::Current().LogIn({"email"}, [self = engine::Ref<FacebookManager>(this)] {
        if (self) self->OnFacebookInit();
    });
}

// The backend session is closed before the social one. The caption is not touched here;
// `FacebookButton` refreshes it after its own press.
void FacebookManager::DisconnectFromFacebook() {
    Log::Info("logging out of parse");
    ParseController::logout();
    Log::Info("logging out of facebook");
    SocialService::Current().LogOut();
}

void FacebookManager::OnFacebookInit() {
    // The refresh comes before the check, so the caption is also brought up to date when the login
    // did not succeed.
    RefreshButton();
    if (isFacebookLoggedIn()) OnFacebookConnect();
}

void FacebookManager::OnWake() {
    Log::Info("Facebook Manager Awake begining");
    if (supportsFacebook()) {
        SocialService& network = SocialService::Current();
        // The launch is reported now if the service is ready; otherwise `initCallback` reports it
        // once starting has finished.
        network.IsReady() ? network.ReportLaunch() : network.Start(initCallback, onHideApp);
    }
    Log::Info("Facebook Manager Awake end");
}

void FacebookManager::initCallback() {
    Log::Info("Facebook Initialised");
    // The callback by itself does not prove success, so readiness is asked again.
    if (SocialService::Current().IsReady()) SocialService::Current().ReportLaunch();
}

void FacebookManager::onHideApp(bool shown) {
    Log::Info("App is shown: {}", TrueOrFalse(shown));
}

void FacebookManager::RefreshButton() {
    if (button) button->refreshImage();
}

void FacebookManager::OnFacebookConnect() {
    // `value()` needs credentials to be present; the only caller has just checked that the player
    // is logged in.
    const engine::SocialCredentials login = SocialService::Current().Credentials().value();
    Log::Info("ParseController Login {}", login.userId);
    ParseController::Login(login.userId, login.token, login.expiry,
                           [self = engine::Ref<FacebookManager>(this)](bool success, const User& user) {
                               if (!self) return;
                               self->RefreshButton();
                               Log::Info("ParseController Login / success: {}", TrueOrFalse(success));
                               // Both are needed: the later steps write through `user`, so a
                               // success without one goes no further.
                               if (success && user) self->OnFacebookLoginComplete(user);
                           });
}

void FacebookManager::OnFacebookLoginComplete(const User& user) {
    Log::Info("OnFacebookLoginComplete");
    SocialService::Current().Query("/me?scope=email",
                                   [self = engine::Ref<FacebookManager>(this), user](const auto& answer) {
                                       if (self) self->StartRoutine(self->EmailFetchComplete(user, answer));
                                   });
}

// The parameters are copies kept in the routine's frame, so they stay valid across the wait.
engine::Routine FacebookManager::EmailFetchComplete(User user, SocialService::Fields answer) {
    Log::Info("Email Fetched");
    // Without an address there is nothing to store, but the role step below still follows.
    if (const std::string email = answer["email"]; !email.empty()) {
        user->email = email;
        const engine::Reply<> saved = BackendService::Current().Save(user);
        // The role step is held back until this save is done.
        co_await UntilDone(saved);
    }
    StartRoutine(OnEmailHuntComplete(user));
}

engine::Routine FacebookManager::OnEmailHuntComplete(User user) {
    Log::Info("OnEmailHuntComplete");
    // The role is held by a shared pointer and lists this user as its one member.
    const auto role = std::make_shared<engine::BackendRole>(engine::BackendRole{.name = "user", .users = {user}});
    const engine::Reply<> saved = BackendService::Current().Save(role);
    co_await UntilDone(saved);
    OnUserRoleCreated();
}

void FacebookManager::OnUserRoleCreated() {
    Log::Info("OnUserRoleCreated");
    // The callback captures nothing, so it does not depend on the manager still being there. The
    // slots are updated only on success.
    ParseController::LoadPlayerData([](bool success, const std::string& data) {
        Log::Info("LoadPlayerData / success: {}", TrueOrFalse(success));
        if (success) SaveManager::UpdateSlotsInternal(data);
    });
}

}  // namespace Ruvek
