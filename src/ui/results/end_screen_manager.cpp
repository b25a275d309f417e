/*
 * Handles the buttons of the screen after the last level: back to the menu, two web pages and
 * sharing. The black camera is switched off when the screen starts and on again only on the way to
 * the main menu, so another way out of here would have to restore it too.
 */
#include "ui/results/end_screen_manager.h"

#include "core/utils/deployment.h"
#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "hero/camera/black_cam.h"
#include "services/screenshot.h"
#include "ui/buttons/button_url.h"
#include "ui/results/share_screen.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

RUVEK_REGISTER(EndScreenManager);

void EndScreenManager::Describe(engine::Type<EndScreenManager>& type) {
    type.Field("subscribeButton", &EndScreenManager::subscribeButton)
        .Field("shareButton", &EndScreenManager::shareButton)
        .Field("mainMenuButton", &EndScreenManager::mainMenuButton)
        .Field("mainText", &EndScreenManager::mainText)
        .Operation("ClickMainMenu", &EndScreenManager::ClickMainMenu)
        .Operation("ClickSubscribe", &EndScreenManager::ClickSubscribe)
        .Operation("ClickSupport", &EndScreenManager::ClickSupport)
        .Operation("ClickShare", &EndScreenManager::ClickShare);
}

void EndScreenManager::OnStart() {
    BlackCam::SetVisible(false);
}

void EndScreenManager::ClickMainMenu() {
    BlackCam::SetVisible(true);
    CanvasSwitcher::instance()->showMainMenu();
}

void EndScreenManager::ClickSubscribe() {
    const std::string site = DeploymentSetting("SITE_URL");
    // Without a configured site only the path would be left, which is no full address, so nothing
    // is opened.
    if (!site.empty()) ButtonURL::OpenURL(site + "/games/ruvekland/#subscribe");
}

void EndScreenManager::ClickSupport() {
    ButtonURL::OpenURL(DeploymentSetting("FORUM_URL"));
}

void EndScreenManager::ClickShare() {
    // Sharing runs as a routine of this component and goes on after the click has returned. The
    // text has to be assigned, because its node is looked up here.
    StartRoutine(ShareScreen(Screenshot::ShareText("I just finished Ruvekland!"),
                             {subscribeButton, shareButton, mainMenuButton}, mainText->GetNode()));
}

}  // namespace Ruvek
