/*
 * Checks what is shown over a running level and on the pause screen: the counters, the pause
 * button for touch, the offer of a reward and the number of bulbs left. Play starts the level and
 * Visit sets off a pickup there, while the other cases are made by changing the level, the save or
 * the game type directly. The Czech test loads a counter of its own and hears its events through
 * Tally.
 */
#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/platform/device.h"
#include "engine/ui/canvas/fade_group.h"
#include "engine/ui/localisation/translations.h"
#include "hero/skins/skin_asset.h"
#include "support/tally.h"
#include "ui/overlay/bulb_counter.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

using GameOverlayTest = ScreenTest;

TEST_F(GameOverlayTest, ACounterFadesInAndOutInGameTime) {
    const auto alpha = [](const char* name) { return Part(name).Get<engine::FadeGroup>()->alpha; };
    Play();
    Visit({3.5f, 0.1f});
    RunSeconds(0.95f);
    EXPECT_EQ(CountOf("Bulbs"), "1/1");
    EXPECT_GT(alpha("Bulbs"), 0.9f);
    EXPECT_EQ(alpha("Bones"), 0);
    // With the game clock stopped, two more seconds leave the counter standing. Once the clock
    // runs again, it fades out within 1.2 seconds.
    engine::Clock::SetScale(0);
    RunSeconds(2);
    EXPECT_GT(alpha("Bulbs"), 0.9f);
    engine::Clock::SetScale(1);
    RunSeconds(1.2f);
    EXPECT_EQ(alpha("Bulbs"), 0);
}

TEST_F(GameOverlayTest, ThePauseButtonIsForTouchScreensWithoutAPad) {
    engine::Device::Current().platform = engine::Platform::Android;
    Play();
    {
        // The pad is connected for as long as this object lives, so the end of the block unplugs
        // it and the button comes back.
        const engine::VirtualPad pad;
        RunFrames(2);
        EXPECT_FALSE(Part("Pause").IsActive());
    }
    RunFrames(2);
    Click("Pause");
    EXPECT_EQ(Stack(), "PAUSE");
}

TEST_F(GameOverlayTest, ThePauseScreenOffersTheRewardOnlyWhileItCanBeWon) {
    // Shows the screen again for each question, so that it takes in what was changed since the
    // last one.
    const auto offersReward = [this] {
        Show("PAUSE");
        return Part("Reward").IsActive();
    };
    Play();
    LevelAsset& level = *SceneManager::loadedScene()->Level();
    // The default skin alone is not a reward to win; a second skin in the list makes one.
    level.skins = {GameAsset::Instance()->defaultSkin};
    EXPECT_FALSE(offersReward());

    level.skins.push_back(engine::Assets::Load<SkinAsset>("skins/explorer"));
    EXPECT_TRUE(offersReward());
    EXPECT_EQ(CountOf("Bones"), "0/1");
    EXPECT_EQ(Part("Price").Get<engine::TextBox>()->text, "1 x");

    SceneManager::gameType = SceneManager::GameType::CHALLENGE;
    EXPECT_FALSE(offersReward());
    SceneManager::gameType = SceneManager::GameType::STANDARD;
    // Once its one bone is saved, the level has no reward left to offer. The three bulbs spent
    // here were never picked up, and the count shows 0 and nothing below it.
    SaveManager::SaveBone(*level.bones[0]);
    SaveManager::AddSpentBulb(3);
    EXPECT_FALSE(offersReward());
    EXPECT_EQ(CountOf("Bulbs"), "0");
}

TEST_F(GameOverlayTest, TheBulbCounterCountsDownInProperCzech) {
    // Puts five more bulbs into the level and the save, so that there are some to spend.
    for (int i = 0; i < 5; ++i) {
        const auto bulb = engine::Assets::Create<BulbAsset>();
        bulb->guid = fmt::format("spare-{}", i);
        GameAsset::Instance()->levels[0]->bulbs.push_back(bulb);
        SaveManager::SaveBulb(*bulb);
    }
    engine::Translations::SetLanguage("Czech");
    const auto counter = Load(R"(
components:
  TextBox: {}
  BulbCounter: {text: ., onHaveBulbs: {call: Tally.Note, with: some}, onNonBulbs: {call: Tally.Note, with: none}}
)")
                             ->Get<BulbCounter>();
    // Czech has one form for 1, another for 2 to 4 and a third for 0 and for 5 upwards, so
    // counting from 5 down to 0 meets all three.
    for (const std::string start : {"5 žárovek", "4 žárovky", "3 žárovky", "2 žárovky", "1 žárovka", "0 žárovek"}) {
        EXPECT_EQ(counter->text->text, start + "\ns nápovědou");
        counter->SpentBulb();
    }
    // Seven notes: one on loading with 5 left, four for the spends that leave 4, 3, 2 and 1, one
    // on reaching 0, and one for the last spend, made when none was left.
    EXPECT_EQ(Tally::Take(), "some some some some some none none");

    SaveManager::debugMode = true;
    counter->SpentBulb();
    counter->UpdateText(SaveManager::GetSpentBulbs());
    EXPECT_EQ(SaveManager::GetSpentBulbs(), 6);
    // In debug mode the text no longer depends on the number, though six bulbs are on record as
    // spent.
    EXPECT_EQ(counter->text->text, "infinite");
    EXPECT_EQ(Tally::Take(), "some");
}

}  // namespace
}  // namespace Ruvek
