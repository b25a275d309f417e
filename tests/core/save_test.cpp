/*
 * Checks how SaveManager and SaveJson turn progress into stored texts and back, from exact output
 * to damaged, partial and odd input. Tests write texts straight into Preferences before the
 * manager first reads them, or change data through the manager and look at the text that results.
 * Restart separates what was stored from what was only in memory. The last tests cover the
 * progress figure and the holiday dates.
 */
#include "core/data/game_asset.h"
#include "core/save/save_json.h"
#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/platform/preferences.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

namespace Preferences = engine::Preferences;
using Saves = EngineTest;

TEST_F(Saves, TheStoredTextsAreExact) {
    // Slot 1 gets the data, so slot 2 can show that an unused one is stored as null.
    SaveManager::SetCurrentUser(1);
    SaveManager::SetMusicVolume(0.1f);
    // JSON has no way to write NaN; the distance must stay 0.0 in the text below.
    SaveManager::AddCloudDistance(std::nanf(""));
    SaveManager::AddLevel("forest", "oak");
    SaveManager::SaveHint("gate", 2);
    SaveManager::SaveBone("b");
    SaveManager::Save();

    EXPECT_EQ(Preferences::GetString("save_data_global"),
              R"({"vsync":true,"fullscreen":true,"resolution":-1,"currentSlot":1,"showRateUsPopup":true,)"
              R"("useEveryPlay":false,"useCamera":false,"useMicrophone":false})");
    EXPECT_EQ(Preferences::GetString("save_data_1"),
              R"({"ID":1,"avatarID":0,"characterID":0,"lastLoginEmail":null,"useFacebook":true,"stats":{"deaths":0,)"
              R"("cloudDistance":0.0,"riderDistance":0.0,"vinylSwitchs":0,"feededCoconuts":0,"openedEasterEggs":null},)"
              R"("settings":{"language":null,"musicVolume":0.1,"soundVolume":1.0,"cursorSensitivity":20.0,)"
              R"("recordService":null,"postprocess":false,"reflections":0,"antialiasing":0,"graphics":3,)"
              R"("motionControl":true},"selectedSkin":null,"unlockedLevels":[{"ID":"forest","completed":false,)"
              R"("unlockedStages":[{"ID":"oak"}]}],"hints":[{"ID":"gate","unlockedHints":2}],"bones":["b"],)"
              R"("bulbs":null,"skins":null,"highscores":null,"achievements":null,"spentBulbs":0,"spentBones":0})");
    EXPECT_EQ(Preferences::GetString("save_data_2"), "null");
}

TEST_F(Saves, MissingMembersTakeTheirDefaultsAndUnknownOnesAreSkipped) {
    // Holds an unknown member, a settings object with a single entry and a null among the bones,
    // which is dropped from the list.
    const auto slot = SaveJson::ReadSlot(R"({"later":[1],"settings":{"soundVolume":0},"bones":["a",null]})");
    EXPECT_EQ(slot->settings->graphics, GraphicsSettings::HIGH);
    EXPECT_EQ(slot->settings->soundVolume, 0);
    // A missing useFacebook reads as false, although a newly made slot is stored with true.
    EXPECT_FALSE(slot->useFacebook || slot->stats);
    EXPECT_THAT(*slot->bones, testing::ElementsAre("a"));
}

TEST_F(Saves, ABrokenSlotCostsNoOtherAndItsTextIsKept) {
    // Covers a text cut short, the wrong kind at the top, the wrong kind in a member, and numbers
    // too large for their types. The last, 100,000 opening brackets, would use up the stack of a
    // reader that recurses without a limit.
    const std::string broken[] = {R"({"bones":["a)",
                                  "[]",
                                  "7",
                                  R"({"bones":3})",
                                  R"({"spentBulbs":1e12})",
                                  R"({"ID":true})",
                                  R"({"settings":{"musicVolume":1e99}})",
                                  std::string(100'000, '[')};
    for (const std::string& text : broken) {
        // Each text starts from an empty store, so the copy that is set aside is number 1 every
        // time.
        SaveManager::DeleteAll();
        Restart();
        Preferences::SetString("save_data_0", text);
        Preferences::SetString("save_data_1", R"({"bones":["kept"]})");
        // Asking for the bones makes the manager load, and the broken slot then counts as having
        // none.
        EXPECT_FALSE(SaveManager::GetBones());
        Restart();
        // The broken text must outlive the restart under its own key, unchanged.
        EXPECT_EQ(Preferences::GetString("save_data_0_unreadable_1"), text);
        SaveManager::SetCurrentUser(1);
        EXPECT_TRUE(SaveManager::HasBone("kept"));
    }
    EXPECT_TRUE(Logged("SaveManager, Load, Deserialization Failed!, player: 0"));
}

TEST_F(Saves, OddButReadableTextsAreMadeSound) {
    // There are slots 0 to 2, so 9 is brought down to 2, the slot whose text is set below.
    Preferences::SetString("save_data_global", R"({"currentSlot":9})");
    Preferences::SetString("save_data_0", "");
    Preferences::SetString("save_data_2", R"({"settings":null,"bulbs":["b"],"stats":{"deaths":2147483647}})");
    QualitySettingsManager::Init();
    EXPECT_EQ(SaveManager::CurrentUser(), 2);
    EXPECT_EQ(SaveManager::GraphicsDetail(), GraphicsSettings::AUTO);
    EXPECT_TRUE(SaveManager::HasBulb("b"));
    // AddDeath returns the count from before the call, so it takes a second call to show that the
    // largest int did not wrap round to a negative number.
    SaveManager::AddDeath();
    EXPECT_GT(SaveManager::AddDeath(), 0);
    EXPECT_FALSE(SaveManager::UserExists(0));
}

TEST_F(Saves, AnEmptyDeviceTextIsAMissingOne) {
    // Unlike broken text, an empty one logs no error and is replaced by the defaults.
    Preferences::SetString("save_data_global", "");
    EXPECT_EQ(SaveManager::CurrentUser(), 0);
    EXPECT_FALSE(Logged("Deserialization Failed"));
    EXPECT_THAT(Preferences::GetString("save_data_global"), testing::StartsWith(R"({"vsync":true,)"));
}

TEST_F(Saves, ASaveBeforeAnyLoadWipesNothing) {
    Preferences::SetString("save_data_1", R"({"bones":["kept"]})");
    // Nothing has been loaded here, so writing the manager's empty state would erase the slot.
    SaveManager::Save();
    EXPECT_THAT(Preferences::GetString("save_data_1"), testing::HasSubstr("kept"));
}

TEST_F(Saves, ChangesWaitInMemoryUntilAPauseOrTheQuit) {
    SaveManager::SaveSkin("hat");
    EXPECT_FALSE(Preferences::Has("save_data_0"));
    application->SetPaused(true);
    EXPECT_THAT(Preferences::GetString("save_data_0"), testing::HasSubstr("hat"));
    // Added after the pause and so not in the text checked above; the restart has to save it, and
    // the next call then returns 1.
    EXPECT_EQ(SaveManager::AddDeath(), 0);
    Restart();
    EXPECT_EQ(SaveManager::AddDeath(), 1);
}

TEST_F(Saves, ProgressCountsCheckpointsAndLevelEnds) {
    const LevelAsset& first = *GameAsset::Instance()->levels.front();
    // The level was never unlocked, so completing it counts for nothing.
    SaveManager::SetLevelCompleted(first.guid);
    EXPECT_EQ(SaveManager::UserGameProgress(0), 0);
    SaveManager::UnlockAllLevels();
    // Unlocked checkpoints alone do not make the whole; the level ends are still to come.
    EXPECT_LT(SaveManager::UserGameProgress(0), 1);
    for (const auto& level : GameAsset::Instance()->levels) SaveManager::SetLevelCompleted(level->guid);
    EXPECT_EQ(SaveManager::UserGameProgress(0), 1);
    // Progress belongs to one user and must not show up for another.
    EXPECT_EQ(SaveManager::UserGameProgress(1), 0);
}

TEST_F(Saves, HolidaysBeginAndEndOnTheirDays) {
    // Neighbouring days pin down the edges: Easter begins on 26 March in 2018, not on the 25th,
    // and in 2017 still holds on 17 April but not on the 18th.
    const std::tuple<bool (*)(), engine::Date, bool> cases[] = {
        {SaveManager::isEaster, {2018, 3, 25}, false},       {SaveManager::isEaster, {2018, 3, 26}, true},
        {SaveManager::isEaster, {2017, 4, 17}, true},        {SaveManager::isEaster, {2017, 4, 18}, false},
        {SaveManager::isEaster, {2021, 4, 4}, false},        {SaveManager::isBlackFriday, {2019, 12, 2}, true},
        {SaveManager::isBlackFriday, {2019, 11, 30}, false}, {SaveManager::isChristmas, {2030, 12, 26}, true},
        {SaveManager::isChristmas, {2030, 12, 22}, false},   {SaveManager::isNewYear, {2030, 1, 1}, true}};
    for (const auto& [check, date, expected] : cases) {
        engine::Clock::SetToday(date);
        // The date goes into the message because all cases fail on this same line.
        EXPECT_EQ(check(), expected) << date.year << '-' << date.month << '-' << date.day;
    }
}

}  // namespace
}  // namespace Ruvek
