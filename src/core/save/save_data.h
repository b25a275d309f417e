#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/list.h"

// The records of a save. Their members are stored under these names and in this order, so neither may change. A default
// value here is what a member missing from a stored text reads as; an empty optional is stored as null.
namespace Ruvek {

enum class GraphicsSettings { LOW, MEDIUM, HIGH, AUTO, CUSTOM };

/// GUIDs or ids in the order they were gained.
using GuidSet = std::optional<engine::List<std::string>>;

/// What belongs to the device and not to a slot.
struct GlobalSettingsData {
    bool vsync = true;
    bool fullscreen = true;
    /// An index into the device's resolutions; -1 keeps the current one.
    int resolution = -1;
    int currentSlot = 0;
    bool showRateUsPopup = true;
    bool useEveryPlay = false;
    bool useCamera = false;
    bool useMicrophone = false;
};

struct SaveStatsData {
    int deaths = 0;
    float cloudDistance = 0;
    float riderDistance = 0;
    int vinylSwitchs = 0;
    int feededCoconuts = 0;
    GuidSet openedEasterEggs;
};

struct SaveSettingsData {
    static SaveSettingsData ForNewSlot() { return {.graphics = GraphicsSettings::AUTO}; }

    std::optional<std::string> language;
    float musicVolume = 1;
    float soundVolume = 1;
    float cursorSensitivity = 20;
    std::optional<std::string> recordService;
    bool postprocess = false;
    int reflections = 0;
    int antialiasing = 0;
    GraphicsSettings graphics = GraphicsSettings::HIGH;
    bool motionControl = true;
};

/// A checkpoint that was reached.
struct LevelStageData {
    std::string ID;
};

struct LevelData {
    /// Null when it was not reached. Like every pointer into a save, it lasts only until the next change.
    const LevelStageData* GetLevelStageData(std::string_view checkpointID) const;
    const LevelStageData& AddLevelStageData(std::string_view checkpointID);

    std::string ID;
    bool completed = false;
    std::optional<engine::List<LevelStageData>> unlockedStages;
};

struct HintData {
    std::string ID;
    /// How many of the hint's pages are unlocked.
    int unlockedHints = 0;
};

struct SaveHighscoreData {
    std::string ID;
    int value = 0;
};

/// One slot.
struct SaveData {
    static SaveData ForNewSlot(int slot);

    /// These two replace all progress in the levels.
    void UnlockFirstLevelCheckpoint();
    void UnlockFirstCheckpointInEveryLevel();

    int ID = 0;
    int avatarID = 0;
    int characterID = 0;
    std::optional<std::string> lastLoginEmail;
    bool useFacebook = false;
    std::optional<SaveStatsData> stats;
    std::optional<SaveSettingsData> settings;
    std::optional<std::string> selectedSkin;
    std::optional<engine::List<LevelData>> unlockedLevels;
    std::optional<engine::List<HintData>> hints;
    GuidSet bones;
    GuidSet bulbs;
    GuidSet skins;
    std::optional<engine::List<SaveHighscoreData>> highscores;
    GuidSet achievements;
    int spentBulbs = 0;
    int spentBones = 0;
};

/// The record with that `ID` in a list that may be missing, or null.
template <class Records>
auto* FindRecord(Records& records, std::string_view id) {
    decltype(records->data()) found = nullptr;
    if (!records) return found;
    const auto match = std::ranges::find_if(*records, [&](const auto& record) { return record.ID == id; });
    return match == records->end() ? found : &*match;
}

/// Appends to a list that may be missing.
template <class Record>
Record& AppendRecord(std::optional<engine::List<Record>>& records, Record record) {
    if (!records) records.emplace();
    return records->emplace_back(std::move(record));
}

}  // namespace Ruvek
