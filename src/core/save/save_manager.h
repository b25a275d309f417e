#pragma once

#include "core/save/save_data.h"
#include "engine/base/static.h"
#include "engine/scene/event.h"

namespace Ruvek {

struct Achievement;
class AutoSave;
class BoneAsset;
class BulbAsset;
struct Highscore;
class HintAsset;
class LevelAsset;
class SkinAsset;

/// All that outlasts a run: three slots and the device's settings. Queries and changes act on the current slot, load on
/// first use, and wait in memory for the next `Save`. An empty text stands for a missing one.
class SaveManager {
public:
    static constexpr int SAVE_SLOT_COUNT = 3;
    static constexpr std::string_view SAVE_DATA_GLOBAL_KEY = "save_data_global";
    static constexpr std::string_view SAVE_DATA_KEY = "save_data_";

    inline static engine::Static<bool> debugMode;
    inline static engine::Static<engine::Event<int>> OnCurrentUserChanged;
    /// With the skin's GUID; empty for the default skin.
    inline static engine::Static<engine::Event<const std::string&>> OnSelectedSkinChanged;
    /// With the new total.
    inline static engine::Static<engine::Event<int>> onSpentBulbChanged;
    inline static engine::Static<engine::Event<int>> onSpentBoneChanged;

    // Slots and storage.

    /// Loads if nothing is loaded, and arms the save on pause and quit.
    static void Init();
    static engine::Ref<AutoSave> CreateAutoSave();
    /// Reads the stored slots over those in memory. A text that cannot be read is kept under a side key.
    static void Load();
    static void Save();
    static GlobalSettingsData& globalSettings();
    /// The current slot; a new one if it was just deleted.
    static SaveData& data();
    static SaveSettingsData& settings() { return *data().settings; }
    static int CurrentUser();
    /// Makes the slot if it is empty, and saves if it is another one.
    static void SetCurrentUser(int slot);
    static bool UserExists(int slot);
    /// The share of all checkpoints and level ends that the slot has reached.
    static float UserGameProgress(int slot);
    static void DeleteSlot(int slot);
    /// Empties the whole preferences store and starts anew.
    static void DeleteAll();
    /// Where a slot's text from the cloud arrives; this edition takes nothing from it.
    static void UpdateSlotsInternal(std::string_view /*data*/) {}

    // The slot's settings.

    static float musicVolume() { return settings().musicVolume; }
    static void SetMusicVolume(float volume) { settings().musicVolume = volume; }
    static float soundVolume() { return settings().soundVolume; }
    static void SetSoundVolume(float volume) { settings().soundVolume = volume; }
    static bool postprocess() { return settings().postprocess; }
    static void SetPostprocess(bool on) { settings().postprocess = on; }
    static int antialiasing() { return settings().antialiasing; }
    static void SetAntialiasing(int level) { settings().antialiasing = std::clamp(level, 0, kHighestLevel); }
    static int reflections() { return settings().reflections; }
    static void SetReflections(int level) { settings().reflections = std::clamp(level, 0, kHighestLevel); }
    static bool motionControl() { return settings().motionControl; }
    static void SetMotionControl(bool on) { settings().motionControl = on; }
    static std::string CurrentLanguage() { return settings().language.value_or(""); }
    static void SetCurrentLanguage(std::string_view language) { settings().language = TextOrNull(language); }
    static GraphicsSettings GraphicsDetail() { return settings().graphics; }
    static void SetGraphicsDetail(GraphicsSettings detail) { settings().graphics = detail; }
    static std::string RecordService() { return settings().recordService.value_or(""); }
    static void SetRecordService(std::string_view service) { settings().recordService = TextOrNull(service); }
    static int AvatarID() { return data().avatarID; }
    static void SetAvatarID(int id) { data().avatarID = id; }
    static int CharacterID() { return data().characterID; }
    static void SetCharacterID(int id) { data().characterID = id; }
    static bool useEveryPlay() { return false; }
    static void EnableFacebook(bool on) { data().useFacebook = on; }

    // Collected things. Saving one says whether it was new.

    static bool HasGUID(const GuidSet& set, std::string_view guid);
    static bool SaveGUID(GuidSet& set, std::string_view guid);
    static bool SaveBone(std::string_view guid) { return SaveGUID(data().bones, guid); }
    static bool SaveBone(const BoneAsset& bone);
    static bool SaveBulb(std::string_view guid) { return SaveGUID(data().bulbs, guid); }
    static bool SaveBulb(const BulbAsset& bulb);
    static bool SaveSkin(std::string_view guid) { return SaveGUID(data().skins, guid); }
    static bool SaveSkin(const SkinAsset& skin);
    static bool SaveAchievement(std::string_view id) { return SaveGUID(data().achievements, id); }
    static bool SaveAchievement(const Achievement& achievement);
    static bool HasBone(std::string_view guid) { return HasGUID(GetBones(), guid); }
    static bool HasBone(const BoneAsset& bone);
    static bool HasBulb(std::string_view guid) { return HasGUID(GetBulbs(), guid); }
    static bool HasBulb(const BulbAsset& bulb);
    static bool HasSkin(std::string_view guid) { return HasGUID(GetSkins(), guid); }
    static bool HasSkin(const SkinAsset& skin);
    static bool HasAchievement(std::string_view id) { return HasGUID(GetAchievements(), id); }
    static bool HasAchievement(const Achievement& achievement);
    static const GuidSet& GetBones() { return data().bones; }
    static const GuidSet& GetBulbs() { return data().bulbs; }
    static const GuidSet& GetSkins() { return data().skins; }
    static const GuidSet& GetAchievements() { return data().achievements; }
    static int GetBonesInLevel(const LevelAsset& level);
    static int GetBulbsInLevel(const LevelAsset& level);
    static int GetSkinsInLevel(const LevelAsset& level);
    static int GetBonesTotal();
    static int GetBulbsTotal();
    static int GetSkinsTotal();
    static bool CollectedAllSkins();
    /// Whether every bone, bulb and skin of every level is held.
    static bool ClearedFirstLevelPack();

    /// These return the new total.
    static int AddSpentBulb(int count);
    static int AddSpentBone(int count);
    static int GetSpentBulbs() { return data().spentBulbs; }
    static int GetSpentBones() { return data().spentBones; }

    /// Empty for the default skin.
    static std::string selectedSkin() { return data().selectedSkin.value_or(""); }
    static void SelectSkin(std::string_view guid);
    static void SelectSkin(const engine::Ref<SkinAsset>& skin);

    // Hints.

    static bool SaveHint(std::string_view guid, int unlockedHints);
    static bool SaveHint(const HintAsset& hint);
    static bool HasHint(std::string_view guid) { return GetHint(guid) != nullptr; }
    static bool HasHint(const HintAsset& hint) { return GetHint(hint) != nullptr; }
    static const HintData* GetHint(std::string_view guid);
    static const HintData* GetHint(const HintAsset& hint);
    static const std::optional<engine::List<HintData>>& GetHints() { return data().hints; }
    static int GetHintsInLevel(const LevelAsset& level);
    static int GetHintsTotal();

    // Levels and checkpoints.

    static const LevelData* GetLevel(std::string_view guid) { return GetLevelFromSlot(guid, CurrentUser()); }
    static const LevelData* GetLevelFromSlot(std::string_view guid, int slot);
    static LevelData& AddLevel(std::string_view levelID);
    static LevelData& AddLevel(std::string_view levelID, std::string_view checkpointID);
    static bool HasCheckpoint(std::string_view levelGUID, std::string_view checkpointGUID);
    /// A level in which no checkpoint was reached stays uncompleted.
    static void SetLevelCompleted(std::string_view levelGuid);
    static bool LevelCompleted(std::string_view levelGuid);
    static bool CompletedFirstLevelPack();
    static void UnlockAllLevels();

    // Best scores.

    /// Keeps the better value; says whether the stored one changed.
    static bool SaveHighscore(const Highscore& highscore, int value);
    static std::optional<int> GetHighscore(std::string_view id);
    static bool HasHighscore(const Highscore& highscore);

    // Statistics. The counters return the count before this one, the distances the new total.

    static int AddDeath();
    static int AddVinylSwitch();
    static int AddFeededCoconut();
    static float AddCloudDistance(float distance) { return stats().cloudDistance += distance; }
    static float AddRiderDistance(float distance) { return stats().riderDistance += distance; }

    // Holidays, by the device's calendar. Easter and Black Friday are known for 2016 to 2020 only.

    static bool isMartinLutherKing();
    static bool isValentine();
    static bool isSaintPatrick();
    static bool isEaster();
    static bool isHalloween();
    static bool isThanksGivings();
    static bool isIndependeceDay();
    static bool isBlackFriday();
    static bool isChristmas();
    static bool isNewYear();

private:
    static constexpr int kHighestLevel = 3;

    static std::optional<std::string> TextOrNull(std::string_view text);
    static SaveStatsData& stats();
    static void InitGlobalSettingsData();
    static void SaveGlobalSettingsData();
    static void LoadFromSlot(int slot);
    static void SaveToSlot(int slot);
};

}  // namespace Ruvek
