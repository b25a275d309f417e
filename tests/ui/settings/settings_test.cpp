/*
 * Takes the game's own settings screens through whole uses, from the click to the stored result.
 * Tests show a screen, click parts by name, and then read the save manager, the translations or
 * the key bindings. Several go on to relaunch the game, so that what they read next must have been
 * stored and not merely remembered. Others move between save slots, or change the language while a
 * list is open, to see that nothing is lost or built twice.
 */
#include "core/data/game_asset.h"
#include "core/data/level_asset.h"
#include "core/data/level_records.h"
#include "core/save/save_manager.h"
#include "engine/content/assets.h"
#include "engine/input/actions.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/controls/toggle_button.h"
#include "engine/ui/localisation/translations.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/input/player_input.h"
#include "ui/screen_test.h"
#include "ui/settings/language.h"
#include "ui/settings/statistics/stats_ui_items.h"

namespace Ruvek {
namespace {

class SettingsTest : public ScreenTest {
protected:
    // Set-up has to run again after the restart, because the tests go on to use screens as if
    // newly begun.
    void Relaunch() {
        Restart();
        ScreenTest::SetUp();
    }

    /// Clicks the control of this name somewhere below the part of that one.
    void ClickIn(std::string_view part, std::string_view control) {
        engine::Ref<engine::Node> found;
        // The same control name can occur in several parts, as Choose does in both slots, so the
        // search stays below one of them. Returning false at the first match ends the walk. The
        // control must exist, as found is dereferenced without a check.
        Part(part).Walk(engine::Search::All, [&](engine::Node& node) {
            if (node.Name() == control) found = node;
            return !found;
        });
        ClickOn(*found);
    }
    static int AchievementRows() {
        return static_cast<int>(
            CanvasSwitcher::getCurrentScreen()->GetNode().FindAllBelow<StatsUIItemAchievement>().size());
    }
};

TEST_F(SettingsTest, TheLanguageChosenIsTheSlotsAndOutlastsARelaunch) {
    Show("SETTINGS");
    Click("Next");
    EXPECT_EQ(engine::Translations::CurrentCode(), "cs");
    EXPECT_EQ(Language::Get("UI/PAUSE/SETTINGS"), "Nastavení") << "asking for a text keeps the choice";
    EXPECT_EQ(SaveManager::CurrentLanguage(), engine::Translations::CurrentLanguage());
    // The first step went from the starting language to cs, so two steps back pass the start and
    // wrap round to ja.
    Click("Previous");
    Click("Previous");
    EXPECT_EQ(engine::Translations::CurrentCode(), "ja");

    Relaunch();
    // The language is taken up again from the slot here, and not from anything the earlier run
    // left in memory.
    Language::Init();
    EXPECT_EQ(engine::Translations::CurrentCode(), "ja");
}

TEST_F(SettingsTest, SwitchesOfSoundAndMusicOutlastARelaunch) {
    Show("SETTINGS");
    Click("Sound");
    // Switching off is stored as volume 0. Music must stay at 1, as the two switches are
    // independent.
    EXPECT_EQ(SaveManager::soundVolume(), 0);
    EXPECT_EQ(SaveManager::musicVolume(), 1);
    Relaunch();
    Show("SETTINGS");
    EXPECT_FALSE(Part("Sound").Get<engine::ToggleButton>()->IsOn());
    EXPECT_TRUE(Part("Music").Get<engine::ToggleButton>()->IsOn());
}

TEST_F(SettingsTest, AnOutfitIsWornOnceItIsOwnedAndChosen) {
    GameAsset::Instance()->levels = {engine::Assets::Load<LevelAsset>("levels/yard")};
    Show("SKINS");
    Click("Skin explorer");
    EXPECT_EQ(SaveManager::selectedSkin(), "") << "not owned yet";
    SaveManager::SaveSkin("skin-explorer");
    // The screen is closed and shown again, so that the second click meets it as opened with the
    // outfit owned.
    Switcher().closeAll();
    Show("SKINS");
    Click("Skin explorer");
    EXPECT_EQ(SaveManager::selectedSkin(), "skin-explorer");
    EXPECT_TRUE(Part("Skin explorer").Find("Body/Worn")->Get<engine::PictureBox>()->IsEnabled());
    EXPECT_FALSE(Part("Skin ruvek").Find("Body/Worn")->Get<engine::PictureBox>()->IsEnabled());
}

TEST_F(SettingsTest, MovingToAnotherSlotAndBackLosesNothing) {
    SaveManager::SaveBone("unsaved-bone");
    // Slot names count from one and users from zero, so Slot 2 is user 1. Choosing it creates that
    // user, and coming back must bring the bone with it although no test step stored it.
    for (const char* slot : {"Slot 2", "Slot 1"}) {
        Show("SLOTS");
        ClickIn(slot, "Choose");
        ASSERT_TRUE(Reaches("MAIN"));
    }
    EXPECT_EQ(SaveManager::CurrentUser(), 0);
    EXPECT_TRUE(SaveManager::UserExists(1)) << "a new slot is made";
    EXPECT_TRUE(SaveManager::HasBone("unsaved-bone"));
}

TEST_F(SettingsTest, DeletingASlotKeepsWhatTheCurrentOneHasNotStored) {
    // Making user 1 current creates it. User 0 is current again before the bone is saved, so the
    // bone belongs to the slot that is not deleted.
    SaveManager::SetCurrentUser(1);
    SaveManager::SetCurrentUser(0);
    SaveManager::SaveBone("unsaved-bone");
    ASSERT_TRUE(SaveManager::UserExists(1));

    Show("SLOTS");
    ClickIn("Slot 2", "Delete");
    // The stack is written from the top, so the dialog lies over the settings and receives the
    // click on OK.
    ASSERT_EQ(Stack(), "CONFIRM_DIALOG SETTINGS");
    Click("OK");
    ASSERT_TRUE(Reaches("MAIN"));
    EXPECT_FALSE(SaveManager::UserExists(1));
    EXPECT_EQ(SaveManager::CurrentUser(), 0);
    EXPECT_TRUE(SaveManager::HasBone("unsaved-bone"));
}

TEST_F(SettingsTest, TheStatisticsCountEveryLevelAndListThoseThatArePlayable) {
    const auto yard = engine::Assets::Load<LevelAsset>("levels/yard");
    const auto preview = engine::Assets::Create<LevelAsset>();
    // The preview level counts towards the totals but gets no rows of its own: its bone makes "All
    // bones" 1/2, while only yard and split have a "Level" block. Split has no bulbs, and its
    // block leaves that row out, though bones and outfits appear as 0/0.
    preview->preview = true;
    preview->levelName = "Faraway";
    preview->bones = {engine::Assets::Create<BoneAsset>()};
    preview->bones.front()->guid = "faraway-bone";
    GameAsset::Instance()->levels = {yard, engine::Assets::Load<LevelAsset>("levels/split"), preview};
    SaveManager::SaveBone(*yard->bones.front());
    Show("STATS");
    std::vector<std::string> rows;
    for (const auto& row : CanvasSwitcher::getCurrentScreen()->GetNode().FindAllBelow<StatsUIItemNameValue>()) {
        rows.push_back(row->nameLabel() + (row->valueLabel().empty() ? "" : " " + row->valueLabel()));
    }
    EXPECT_THAT(rows, testing::ElementsAre("Achievements", "Statistics", "All bones 1/2", "All bulbs 0/1",
                                           "All outfits 0/2", "Level ", "\tBones 1/1", "\tBulbs 0/1", "\tOutfits 0/2",
                                           "Level ", "\tBones 0/0", "\tOutfits 0/0"));
}

TEST_F(SettingsTest, TheAchievementsAreBuiltOnceForQuickLanguageChangesAndNotAfterClosing) {
    Show("SETTINGS");
    const int rows = AchievementRows();
    // With no rows to begin with, the comparison below would hold without proving anything.
    ASSERT_GT(rows, 0);
    // Both steps fall in one frame. If each of them built the list, the rows would come out
    // doubled once the frames have run.
    Language::Step(1);
    Language::Step(1);
    RunFrames(4);
    EXPECT_EQ(AchievementRows(), rows);

    // The screen closes in the same frame as the change, so a rebuild still waiting would find its
    // panel gone.
    Language::Step(1);
    Switcher().closeAll();
    RunFrames(4);  // An error would be logged for a panel that is gone.
}

TEST_F(SettingsTest, TheRemappingScreenBindsAPressedKeyForGood) {
    Show("MAPCONTROLS");
    ClickIn("Jump", "Keys");
    Type("K");
    EXPECT_TRUE(engine::Actions::Controls(PlayerInput::Jump, engine::ActionSide::Positive)
                    .Contains(*engine::Control::Parse("key K")));

    // K must still be bound after a relaunch, and Restore must then take it away again.
    Relaunch();
    const auto& jump = engine::Actions::Controls(PlayerInput::Jump, engine::ActionSide::Positive);
    EXPECT_TRUE(jump.Contains(*engine::Control::Parse("key K")));
    Show("MAPCONTROLS");
    Click("Restore");
    EXPECT_FALSE(engine::Actions::Controls(PlayerInput::Jump, engine::ActionSide::Positive)
                     .Contains(*engine::Control::Parse("key K")));
}

}  // namespace
}  // namespace Ruvek
