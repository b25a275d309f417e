/*
 * Checks how platform services answer when nothing stands behind them, and how a test can put its
 * own in place. Install replaces the current web service until the application ends, and calls
 * through Current then reach the replacement. RecordingBrowser notes each address it is given,
 * which shows what the checks in front of it let through.
 */
#include "engine/platform/services/achievement_service.h"
#include "engine/platform/services/android_bridge.h"
#include "engine/platform/services/backend_service.h"
#include "engine/platform/services/web_service.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using Services = EngineTest;

struct RecordingBrowser : WebService {
    bool ShowInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    Reply<std::string> Fetch(const std::string& url) override {
        opened.push_back(url);
        return Reply<std::string>::Success("page");
    }

    std::vector<std::string> opened;
};

TEST_F(Services, WhatIsUnavailableAnswersAtOnceThatItFailed) {
    std::optional<bool> reported;
    AchievementService::Current().Report("bones", 100, [&](bool success) { reported = success; });
    // An optional left empty would differ from false, so this also proves that the callback ran
    // before Report returned.
    EXPECT_EQ(reported, false);

    std::optional<bool> loggedIn;
    SocialService::Current().LogIn({"email"}, [&] { loggedIn = SocialService::Current().IsLoggedIn(); });
    EXPECT_EQ(loggedIn, false);

    EXPECT_TRUE(BackendService::Current().LogIn({}).Faulted());
    EXPECT_TRUE(WebService::Current().Download("https://example.com").Faulted());
    EXPECT_THROW(AndroidBridge::Current().Ask<bool>("Class", "Method"), BridgeError);
}

TEST_F(Services, OnlyWebAddressesReachTheBrowserOrAreDownloaded) {
    auto& browser = WebService::Install<RecordingBrowser>();
    for (const char* url : {"", "file:///bin/sh", "/bin/sh", "--help", "https://example.com"}) {
        WebService::Current().OpenPage(url);
        // The first four addresses must leave the list empty and fail; the last has been opened by
        // now, so its download must succeed.
        EXPECT_EQ(WebService::Current().Download(url).Succeeded(), !browser.opened.empty()) << url;
    }
    EXPECT_THAT(browser.opened, testing::ElementsAre("https://example.com", "https://example.com"));
}

TEST_F(Services, AReplacementEndsWithTheApplication) {
    WebService::Install<RecordingBrowser>();
    Restart();
    EXPECT_FALSE(WebService::Current().OpenPage("https://example.com"));
}

TEST_F(Services, CopiesOfAReplyShareItsFirstAnswer) {
    Reply<int> given;
    const Reply<int> held = given;
    EXPECT_FALSE(held.Done());
    given.Succeed(7);
    // Comes after the answer and must not change it, neither here nor in the copy.
    given.Cancel();
    EXPECT_TRUE(held.Succeeded());
    EXPECT_EQ(held.Value(), 7);
}

}  // namespace
}  // namespace engine
