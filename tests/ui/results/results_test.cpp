/*
 * Checks what the win, end and death screens offer and where their buttons lead. The game is cut
 * down to two playable levels and an announced one, so that a test can soon come to the last that
 * can be played. Tests that share a picture or open a web page first install a service that
 * records the request, then click and compare the records. Deaths and wins are brought about by
 * putting the dog at the right place in the yard.
 */
#include <fstream>

#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/platform/services/share_service.h"
#include "engine/platform/services/web_service.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/push_button.h"
#include "hero/rvk_character_controller.h"
#include "services/achievements/achievements_constants.h"
#include "services/screenshot.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

// Takes the place of the platform's sharing: it reports success and keeps the messages for the
// test to compare.
struct RecordingShare : engine::ShareService {
    bool IsAvailable() const override { return true; }
    bool Send(const Message& message) override {
        sent.push_back(message);
        return true;
    }

    std::vector<Message> sent;
};

// Keeps the addresses instead of opening them, and says that there is no network until a test sets
// `reachable`.
struct RecordingWeb : engine::WebService {
    bool IsReachable() const override { return reachable; }
    bool ShowInBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    bool reachable = false;
    std::vector<std::string> opened;
};

class ResultsTest : public ScreenTest {
protected:
    /// Makes the game one of two small levels, and a third that is only announced.
    void SetUp() override {
        ScreenTest::SetUp();
        const auto preview = engine::Assets::Create<LevelAsset>();
        preview->preview = true;
        Levels() = {engine::Assets::Load<LevelAsset>("levels/yard"), engine::Assets::Load<LevelAsset>("levels/split"),
                    preview};
    }

    static engine::List<engine::Ref<LevelAsset>>& Levels() { return GameAsset::Instance()->levels; }

    // The type is set before Play, so that the level starts as a challenge, and the place visited
    // is one where the dog dies. A failed ASSERT leaves this helper alone; the test that called it
    // goes on.
    void DieInTheChallenge() {
        SceneManager::gameType = SceneManager::GameType::CHALLENGE;
        Play();
        Visit({8.6f, -1});
        ASSERT_TRUE(Reaches("DEATHSCREEN"));
        RunFrames(2);
    }
};

class DrawnResultsTest : public ResultsTest {
protected:
    // The constructor runs before SetUp, so the engine already starts with this window and has a
    // picture to draw into.
    DrawnResultsTest() { options.window = {engine::Display::Offscreen, {320, 180}}; }
};

TEST_F(ResultsTest, TheWinScreenLeadsToTheNextLevelAndAfterTheLastPlayableOneToTheEnd) {
    Play();
    // The end of the yard, where the level is won.
    Visit({16, 0});
    ASSERT_TRUE(Reaches("WINSCREEN"));
    RunFrames(2);
    Type("Return");
    ASSERT_TRUE(Reaches("LOADING"));
    ASSERT_TRUE(Reaches("GAME"));
    EXPECT_EQ(SceneManager::loadedScene()->Level(), Levels()[1]);

    RunSeconds(1);
    // The level behind this screen is now the second one. Only the announced level follows it,
    // which cannot be played, so Next leads to the end.
    Show("WINSCREEN");
    Click("Next");
    ASSERT_TRUE(Reaches("ENDSCREEN"));
    Type("Escape");
    EXPECT_TRUE(Reaches("MAIN"));
}

TEST_F(ResultsTest, OnlyTheLastLevelOfAChallengeEarnsItsAchievement) {
    const auto earned = [this] {
        Show("WINSCREEN");
        return SaveManager::HasAchievement(AchievementsConstants::CHALLENGE);
    };
    Play();
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    EXPECT_FALSE(earned());
    // With the yard as the one level left, it is also the last, and the game type alone decides
    // the two cases below.
    Levels().resize(1);
    SceneManager::gameType = SceneManager::GameType::STANDARD;
    EXPECT_FALSE(earned());
    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    EXPECT_TRUE(earned());
}

TEST_F(DrawnResultsTest, TheSharedPictureIsASquareWithoutButtons) {
    const auto& share = engine::ShareService::Install<RecordingShare>();
    Show("ENDSCREEN");
    RunSeconds(0.4f);
    // The picture is the middle 180 of the window's 320 columns, so (320 - 180) / 2 = 70 are cut
    // off on the left and x becomes 70 less. The 4 and 16 step from the corner into the button.
    const engine::Vec2 button = engine::AnchoredRect::Of(Part("Home")).WorldRect().Min() + engine::Vec2(4 - 70, 16);
    Click("Share");
    RunFrames(3);

    std::ifstream file(Screenshot::SharePath(), std::ios::binary);
    const auto picture = engine::Image::Decode(std::string(std::istreambuf_iterator<char>(file), {}));
    EXPECT_EQ(picture.Width(), 180);
    EXPECT_EQ(picture.Height(), 180);
    // Orange is strong in red, so a low value here means that the button was not drawn.
    EXPECT_LT(picture.At(static_cast<int>(button.x), static_cast<int>(button.y)).r, 128) << "the button is orange";
    const std::string text = "I just finished Ruvekland! #selfie #ruvekland Play Ruvekland! ";
    EXPECT_THAT(share.sent, testing::ElementsAre(RecordingShare::Message{text, text, text, "image/jpeg"}));
    EXPECT_TRUE(Part("Forum").IsActive());
}

TEST_F(ResultsTest, TheButtonsWorkAgainAfterAShareThatFailed) {
    // A folder where the picture should go makes saving it fail.
    std::filesystem::create_directories(Screenshot::SharePath());
    Show("WINSCREEN");
    Click("Share");
    RunFrames(3);
    ExpectError("The screenshot was not saved");
    EXPECT_FALSE(Logged("Saved Screenshot to"));
    for (const char* name : {"Home", "Share", "Next"}) EXPECT_TRUE(Part(name).Get<engine::PushButton>()->IsUsable());
}

TEST_F(ResultsTest, WebPagesOpenOnlyOnceTheirAddressIsSet) {
    const auto& web = engine::WebService::Install<RecordingWeb>();
    Show("ENDSCREEN");
    // With no address set, these two clicks must leave no record, which is why a single entry is
    // expected at the end.
    Click("Subscribe");
    Click("Forum");
    // The environment is shared by the whole process, so the variable is removed again after the
    // click.
    setenv("RUVEK_SITE_URL", "https://example.org", 1);
    Click("Subscribe");
    unsetenv("RUVEK_SITE_URL");
    EXPECT_THAT(web.opened, testing::ElementsAre("https://example.org/games/ruvekland/#subscribe"));
}

TEST_F(ResultsTest, AChallengeDeathOffersARestart) {
    DieInTheChallenge();
    EXPECT_TRUE(Part("Snapshot").IsActive());
    EXPECT_FALSE(Part("Continue").IsActive());
    Type("Up");
    EXPECT_EQ(Focus(), "Home");
    // Up went to Home; Down leads away from it again, to the button with which Return restarts the
    // level.
    Type("Down");
    Type("Return");
    // The snapshot of the death is let go when the level starts again.
    EXPECT_FALSE(*Screenshot::texture);
    ASSERT_TRUE(Reaches("GAME"));
    RunSeconds(1);
    EXPECT_TRUE(Dog().inputControled());
}

TEST_F(ResultsTest, ContinuingAChallengeNeedsANetwork) {
    auto& web = engine::WebService::Install<RecordingWeb>();
    const auto& share = engine::ShareService::Install<RecordingShare>();
    DieInTheChallenge();
    // Continue is off after a death in the challenge, as the test above finds, so the flag is
    // cleared and the screen shown again before it can be clicked.
    SceneManager::continuedChallengeMode = false;
    Show("DEATHSCREEN");
    Click("Continue");
    // Without a network the click brings up a message and the dog stays dead. OK closes it, and
    // the same button can be tried again.
    EXPECT_EQ(Stack(), "CONFIRM_DIALOG DEATHSCREEN");
    Click("OK");

    web.reachable = true;
    Click("Continue");
    RunSeconds(1);
    EXPECT_EQ(Stack(), "GAME");
    // The first click must not have shared anything: the one message belongs to the click that
    // went through.
    EXPECT_EQ(share.sent.size(), 1);
    EXPECT_TRUE(*SceneManager::continuedChallengeMode);
    EXPECT_TRUE(Dog().inputControled());
    EXPECT_EQ(Dog().timeScale, 1);
}

}  // namespace
}  // namespace Ruvek
