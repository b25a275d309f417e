/*
 * Works the MAIN screen of a game cut down to one level, whose progress is saved before the screen
 * is shown. Tests that need another level, or a changed one, alter the shared assets first and
 * show the screen afterwards. Page 0 of the pager is the challenge and the levels follow from page
 * 1. Where a test clicks Play, it follows the game into the level and tells by the dog's position
 * which checkpoint was used.
 */
#include "core/data/game_asset.h"
#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/assets.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/rvk_character_controller.h"
#include "ui/menu/button_checkpoint.h"
#include "ui/menu/menu_bone_counter.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

class LevelMenuTest : public ScreenTest {
protected:
    /// The menu of one small level with three checkpoints, of which the slot has reached the last.
    void SetUp() override {
        // The base comes first, since the level list and the save slot changed below belong to the
        // game that it starts.
        ScreenTest::SetUp();
        yard = engine::Assets::Load<LevelAsset>("levels/yard");
        GameAsset::Instance()->levels = {yard};
        // Adds the porch alone. The checkpoint before it stays locked, while the first one is open
        // without being saved.
        SaveManager::AddLevel(yard->guid, "yard-porch");
    }

    /// The page of the level, after the challenge page.
    static engine::Node& Page(std::string_view part) { return *Part("Page 1").Find(part); }
    static engine::Ref<engine::PushButton> Button(std::string_view part) {
        return Page(part).Get<engine::PushButton>();
    }
    // A checkpoint counts as open when the picture of its lock is off.
    static bool IsOpen(std::string_view checkpoint) {
        return !Page(checkpoint).Get<ButtonCheckpoint>()->lockImage->IsEnabled();
    }

    // The same asset that stands in the game's level list, so a change made to it before the menu
    // is shown appears in the menu.
    engine::Ref<LevelAsset> yard;
};

TEST_F(LevelMenuTest, ReachedCheckpointsOpenTheirButtonsAndPlayGoesOnFromTheLast) {
    Show("MAIN");
    RunSeconds(0.5f);
    EXPECT_TRUE(IsOpen("Checkpoints/Checkpoint 0"));
    EXPECT_FALSE(IsOpen("Checkpoints/Checkpoint 1"));
    EXPECT_TRUE(IsOpen("Checkpoints/Checkpoint 2"));
    // The link is expected at checkpoint 0 although checkpoint 2 is open as well, because the
    // locked one lies between them.
    EXPECT_EQ(Button("Play")->navigation.down, Button("Checkpoints/Checkpoint 0")) << "the walk stops at a lock";
    EXPECT_EQ(Button("Checkpoints/Checkpoint 1")->navigation.up, Button("Play"));

    Button("Play")->Click();
    ASSERT_TRUE(Reaches("GAME"));
    // The GAME screen alone is not enough to go by: the scene must be loaded and its first spawn
    // enabled before the dog's position is read.
    ASSERT_TRUE(
        RunUntil([] { return SceneManager::loadedScene() && SceneManager::loadedScene()->isFirstSpawnEnabled(); }));
    EXPECT_NEAR(Dog().GetNode().Position2D().x, 13, 0.5f) << "at the porch";
    EXPECT_EQ(*SceneManager::gameType, SceneManager::GameType::STANDARD);
}

// The level keeps its page in the pager, but the Play button there is off and no checkpoint
// buttons are made.
TEST_F(LevelMenuTest, AHiddenLevelIsOnlyListedUnlessHiddenLevelsAreShown) {
    yard->hidden = true;
    Show("MAIN");
    RunSeconds(0.5f);  // The play button's links are made after a while, with no checkpoints to walk.
    EXPECT_FALSE(Page("Play").IsActive());
    EXPECT_TRUE(Page("Checkpoints").Children().empty());
    // The links are set even on a Play button that is not active.
    EXPECT_EQ(Button("Play")->navigation.left, Part("Settings").Get<engine::PushButton>());
}

// The counterpart of the test above: with the flag set, the same hidden level has its Play button
// and its three checkpoints.
TEST_F(LevelMenuTest, AHiddenLevelIsPlayableWhileHiddenLevelsAreShown) {
    yard->hidden = true;
    *CanvasSwitcher::showHiddenLevels = true;
    Show("MAIN");
    RunSeconds(0.5f);
    EXPECT_TRUE(Page("Play").IsActive());
    EXPECT_EQ(Page("Checkpoints").Children().Count(), 3);
}

TEST_F(LevelMenuTest, ALevelOfOneCheckpointHasItsButtonInTheRow) {
    // A single button has no neighbour to be spaced from, so the test asks that its centre still
    // falls inside the row.
    yard->checkpoints.resize(1);
    Show("MAIN");
    RunSeconds(1);
    const engine::Rect row = engine::AnchoredRect::Of(Page("Checkpoints")).WorldRect();
    const engine::Vec2 button = engine::AnchoredRect::Of(Page("Checkpoints/Checkpoint 0")).WorldRect().Center();
    EXPECT_TRUE(row.Contains(button)) << button.x << " " << button.y;
}

TEST_F(LevelMenuTest, MoreThanTwentyCheckpointsScrollInARowOfTheirOwn) {
    // Tries the limit from both sides: the 20 checkpoints of page 1 stay in the plain row, and the
    // 21 of page 2 turn on the long one.
    const auto second = engine::Assets::Create<LevelAsset>();
    second->guid = "yard-again";
    second->levelSceneName = yard->levelSceneName;
    second->checkpoints = yard->checkpoints;
    while (yard->checkpoints.Count() < 20) yard->checkpoints.push_back(yard->checkpoints.back());
    while (second->checkpoints.Count() < 21) second->checkpoints.push_back(second->checkpoints.back());
    GameAsset::Instance()->levels.push_back(second);
    Show("MAIN");
    RunSeconds(0.5f);
    EXPECT_FALSE(Page("Long row").IsActive());
    EXPECT_EQ(Page("Checkpoints").Children().Count(), 20);
    // Pages out of view are switched off, so the pager goes to the second level's page before its
    // parts are asked whether they are active.
    Part("Pager").Get<engine::Pager>()->JumpToPage(2);
    RunSeconds(0.5f);
    engine::Node& longer = *Part("Page 2").Find("Long row");
    EXPECT_TRUE(longer.IsActive());
    EXPECT_EQ(longer.Find("Checkpoints")->Children().Count(), 21);
    EXPECT_TRUE(Part("Page 2").Find("Earlier")->IsActive());
}

TEST_F(LevelMenuTest, TheBowlFillsByTheShareOfBonesRoundedToEven) {
    Show("MAIN");
    MenuBoneCounter& counter = *Page("Bones").Get<MenuBoneCounter>();
    struct Case {
        int held, total, picture;
        const char* text;
    };
    // The picture is the share of bones times four, and halves go to the even number: 1 of 8 gives
    // 0.5 and picture 0, 5 of 8 gives 2.5 and picture 2, not 3.
    for (const Case& test : {Case{0, 12, 0, "0/12"}, Case{12, 12, 4, "12/12"}, Case{6, 12, 2, "6/12"},
                             Case{1, 8, 0, "1/8"}, Case{5, 8, 2, "5/8"}}) {
        counter.setAmmounts(test.held, test.total);
        EXPECT_EQ(counter.boneBowl->picture, counter.boneImages[test.picture]) << test.text;
        EXPECT_EQ(counter.boneCountLabel->text, test.text);
    }
}

TEST_F(LevelMenuTest, TheMenuOpensOnTheLastLevelPlayedAndTheDogSleepsOnlyOnLevelPages) {
    // The second level gets page 2, after the challenge on page 0 and the yard on page 1.
    const auto split = engine::Assets::Load<LevelAsset>("levels/split");
    GameAsset::Instance()->levels.push_back(split);
    const auto sleeping = [] { return Part("Sleeper").Get<engine::Animator>()->Flag("visible"); };
    Show("MAIN");
    RunSeconds(1);
    engine::Pager& pager = *Part("Pager").Get<engine::Pager>();
    EXPECT_EQ(pager.CurrentPage(), 1) << "the first level, not the challenge";
    EXPECT_TRUE(sleeping());
    pager.JumpToPage(0);
    RunSeconds(1);
    EXPECT_FALSE(sleeping());

    // Starting the level from here, and not by its page, shows that the menu goes by the level
    // played and not by the page it was left on, which was 0.
    Play("levels/split");
    Switcher().showMainMenu();
    ASSERT_TRUE(Reaches("MAIN"));
    RunSeconds(1);
    // MAIN was left and opened again in between, so the pager is looked up anew.
    EXPECT_EQ(Part("Pager").Get<engine::Pager>()->CurrentPage(), 2);
}

TEST_F(LevelMenuTest, ALevelWithoutBonesLeavesItsCounterAsItWas) {
    yard->bones.clear();
    Show("MAIN");
    RunSeconds(0.5f);
    // The label keeps its plain "0" and does not turn into "0/0".
    EXPECT_EQ(Page("Bones/Count").Get<engine::TextBox>()->text, "0");
}

TEST_F(LevelMenuTest, TheChallengePageStartsAChallengeFromTheFirstCheckpoint) {
    Show("MAIN");
    RunSeconds(0.5f);
    Part("Page 0").Find("Play")->Get<engine::PushButton>()->Click();
    ASSERT_TRUE(Reaches("GAME"));
    ASSERT_TRUE(
        RunUntil([] { return SceneManager::loadedScene() && SceneManager::loadedScene()->isFirstSpawnEnabled(); }));
    EXPECT_TRUE(SceneManager::isChallenge());
    // The slot has reached the porch at x = 13, but a challenge takes no notice of that and begins
    // near 0.
    EXPECT_LT(Dog().GetNode().Position2D().x, 1);
}

}  // namespace
}  // namespace Ruvek
