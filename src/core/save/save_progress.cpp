/*
 * Answers what the player has collected, reached and scored, and records new progress. Changes go
 * through data() into the current slot in memory; nothing here writes to storage. Totals and
 * completion checks walk the levels of GameAsset and compare their records with the GUIDs in the
 * slot, so something held that no level lists does not count. Lists are searched by GUID or ID
 * before anything is appended, which keeps one record for each.
 */
#include <limits>

#include "core/data/game_asset.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "hero/skins/skin_asset.h"
#include "services/achievements/achievement_asset.h"
#include "services/highscores/highscore_asset.h"

namespace Ruvek {
namespace {

/// A stored count may hold anything, so it stops at the ends of its range.
int AddTo(int& count, int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, as it could overflow an int before the clamp: 2147483647 plus 1
    // stays 2147483647.
    return count =
               static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, Limits::min(), Limits::max()));
}

// With 4 stored it returns 4 and leaves 5.
int CountOne(int& count) {
    const int before = count;
    AddTo(count, 1);
    return before;
}

template <class T, class Predicate>
int CountHeld(const engine::List<engine::Ref<T>>& records, Predicate isHeld) {
    // An empty reference in the list is passed over and never counts as held.
    return static_cast<int>(
        std::ranges::count_if(records, [&](const engine::Ref<T>& record) { return record && isHeld(record->guid); }));
}

template <class T>
int CountIn(const GuidSet& set, const engine::List<engine::Ref<T>>& records) {
    return CountHeld(records, [&](const std::string& guid) { return SaveManager::HasGUID(set, guid); });
}

// An empty level reference adds 0, so the callback can rely on a real level.
int SumOverLevels(engine::FunctionRef<int(const LevelAsset&)> count) {
    int sum = 0;
    for (const auto& level : GameAsset::Instance()->levels) sum += level ? count(*level) : 0;
    return sum;
}

// Empty level references are passed over, and with no levels at all the answer is true.
bool InEveryLevel(engine::FunctionRef<bool(const LevelAsset&)> holds) {
    return std::ranges::all_of(GameAsset::Instance()->levels,
                               [&](const auto& level) { return !level || holds(*level); });
}

}  // namespace

// Keeps the rule that a missing text is stored as null and never as an empty string.
std::optional<std::string> SaveManager::TextOrNull(std::string_view text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Each level is worth its checkpoints plus one for its end. With levels of 3 and 2 checkpoints
// there are 4 + 3 = 7 points; the first level finished with all its checkpoints and one checkpoint
// in the second give 5 / 7, about 0.71.
float SaveManager::UserGameProgress(int slot) {
    if (!UserExists(slot)) return 0;
    const int reached = SumOverLevels([&](const LevelAsset& level) {
        const LevelData* progress = GetLevelFromSlot(level.guid, slot);
        // The slot has no record of this level, so it adds nothing here but still counts in the
        // full sum below.
        if (!progress) return 0;
        return progress->completed +
               CountHeld(level.checkpoints, [&](const auto& guid) { return progress->GetLevelStageData(guid); });
    });
    const int all = SumOverLevels([](const LevelAsset& level) { return level.checkpoints.Count() + 1; });
    // Without levels there is nothing to divide by.
    return all == 0 ? 0 : static_cast<float>(reached) / static_cast<float>(all);
}

// A set that was never filled may be null and then holds nothing. The empty GUID is never held, so
// an asset without one does not pass for collected.
bool SaveManager::HasGUID(const GuidSet& set, std::string_view guid) {
    return set && !guid.empty() && std::ranges::find(*set, guid) != set->end();
}

bool SaveManager::SaveGUID(GuidSet& set, std::string_view guid) {
    // Refusing known GUIDs keeps each one in the list once, and the false tells the caller that
    // nothing new was found.
    if (guid.empty() || HasGUID(set, guid)) return false;
    AppendRecord(set, std::string(guid));
    return true;
}

bool SaveManager::SaveBone(const BoneAsset& bone) {
    return SaveBone(bone.guid);
}
bool SaveManager::SaveBulb(const BulbAsset& bulb) {
    return SaveBulb(bulb.guid);
}
bool SaveManager::SaveSkin(const SkinAsset& skin) {
    return SaveSkin(skin.guid);
}
bool SaveManager::SaveAchievement(const Achievement& achievement) {
    return SaveAchievement(achievement.ID);
}
bool SaveManager::HasBone(const BoneAsset& bone) {
    return HasBone(bone.guid);
}
bool SaveManager::HasBulb(const BulbAsset& bulb) {
    return HasBulb(bulb.guid);
}
bool SaveManager::HasSkin(const SkinAsset& skin) {
    return HasSkin(skin.guid);
}
bool SaveManager::HasAchievement(const Achievement& achievement) {
    return HasAchievement(achievement.ID);
}

int SaveManager::GetBonesInLevel(const LevelAsset& level) {
    return CountIn(GetBones(), level.bones);
}
int SaveManager::GetBulbsInLevel(const LevelAsset& level) {
    return CountIn(GetBulbs(), level.bulbs);
}
int SaveManager::GetSkinsInLevel(const LevelAsset& level) {
    return CountIn(GetSkins(), level.skins);
}

int SaveManager::GetHintsInLevel(const LevelAsset& level) {
    // Hints are records with a number and not a plain GUID set, so they are looked up through
    // HasHint instead of CountIn.
    return CountHeld(level.hints, [](const std::string& guid) { return HasHint(guid); });
}

int SaveManager::GetBonesTotal() {
    return SumOverLevels(&GetBonesInLevel);
}
int SaveManager::GetBulbsTotal() {
    return SumOverLevels(&GetBulbsInLevel);
}
int SaveManager::GetSkinsTotal() {
    return SumOverLevels(&GetSkinsInLevel);
}
int SaveManager::GetHintsTotal() {
    return SumOverLevels(&GetHintsInLevel);
}

bool SaveManager::CollectedAllSkins() {
    // A level without skins passes, as 0 equals 0.
    return InEveryLevel([](const LevelAsset& level) { return GetSkinsInLevel(level) == level.skins.Count(); });
}

bool SaveManager::ClearedFirstLevelPack() {
    return CollectedAllSkins() && InEveryLevel([](const LevelAsset& level) {
               return GetBonesInLevel(level) == level.bones.Count() && GetBulbsInLevel(level) == level.bulbs.Count();
           });
}

int SaveManager::AddSpentBulb(int count) {
    // The total is stored before the event goes out, so a listener that asks for it gets the new
    // value. A negative count lowers it.
    const int total = AddTo(data().spentBulbs, count);
    (*onSpentBulbChanged)(total);
    return total;
}

int SaveManager::AddSpentBone(int count) {
    const int total = AddTo(data().spentBones, count);
    (*onSpentBoneChanged)(total);
    return total;
}

void SaveManager::SelectSkin(std::string_view guid) {
    // The default skin is stored as null, which no text equals: choosing it always raises the event.
    if (data().selectedSkin == guid) return;
    data().selectedSkin = TextOrNull(guid);
    (*OnSelectedSkinChanged)(selectedSkin());
}

// An empty reference chooses the default skin.
void SaveManager::SelectSkin(const engine::Ref<SkinAsset>& skin) {
    SelectSkin(skin ? std::string_view(skin->guid) : std::string_view());
}

// Here true means stored, not new: a known hint has its number replaced, even by a lower one, and
// only an empty GUID gives false.
bool SaveManager::SaveHint(std::string_view guid, int unlockedHints) {
    if (guid.empty()) return false;
    HintData* known = FindRecord(data().hints, guid);
    (known ? *known : AppendRecord(data().hints, {std::string(guid)})).unlockedHints = unlockedHints;
    return true;
}

bool SaveManager::SaveHint(const HintAsset& hint) {
    return SaveHint(hint.guid, 1);
}

const HintData* SaveManager::GetHint(std::string_view guid) {
    return guid.empty() ? nullptr : FindRecord(data().hints, guid);
}

const HintData* SaveManager::GetHint(const HintAsset& hint) {
    return GetHint(hint.guid);
}

// Returns the known record untouched, completion included, or appends an uncompleted one with an
// empty checkpoint list. Calling it again for the same level is therefore harmless to progress.
LevelData& SaveManager::AddLevel(std::string_view levelID) {
    if (LevelData* known = FindRecord(data().unlockedLevels, levelID)) return *known;
    return AppendRecord(data().unlockedLevels, {std::string(levelID), false, engine::List<LevelStageData>()});
}

LevelData& SaveManager::AddLevel(std::string_view levelID, std::string_view checkpointID) {
    LevelData& level = AddLevel(levelID);
    level.AddLevelStageData(checkpointID);
    return level;
}

bool SaveManager::HasCheckpoint(std::string_view levelGUID, std::string_view checkpointGUID) {
    const LevelData* level = GetLevel(levelGUID);
    return level && level->GetLevelStageData(checkpointGUID);
}

void SaveManager::SetLevelCompleted(std::string_view levelGuid) {
    engine::Log::Info("[Level completed]: {}", levelGuid);
    if (LevelData* level = FindRecord(data().unlockedLevels, levelGuid)) level->completed = true;
}

bool SaveManager::LevelCompleted(std::string_view levelGuid) {
    const LevelData* level = GetLevel(levelGuid);
    return level && level->completed;
}

bool SaveManager::CompletedFirstLevelPack() {
    return InEveryLevel([](const LevelAsset& level) { return LevelCompleted(level.guid); });
}

// Levels get their records through their checkpoints, so one without any checkpoint gets none.
// Completion marks are not changed.
void SaveManager::UnlockAllLevels() {
    for (const auto& level : GameAsset::Instance()->levels) {
        if (!level) continue;
        for (const auto& checkpoint : level->checkpoints) {
            if (checkpoint) AddLevel(level->guid, checkpoint->guid);
        }
    }
}

bool SaveManager::SaveHighscore(const Highscore& highscore, int value) {
    SaveHighscoreData* stored = FindRecord(data().highscores, highscore.ID);
    // The first value has no rival, so it is stored without asking the highscore which is better.
    if (!stored) {
        AppendRecord(data().highscores, {highscore.ID, value});
        return true;
    }
    const int best = highscore.Get(stored->value, value);
    // The exchange yields the old value, so the result is true only if it was replaced. Where
    // higher is better, 100 against a stored 120 keeps 120 and gives false, while 150 gives true.
    return std::exchange(stored->value, best) != best;
}

std::optional<int> SaveManager::GetHighscore(std::string_view id) {
    const SaveHighscoreData* stored = FindRecord(data().highscores, id);
    return stored ? std::optional(stored->value) : std::nullopt;
}

bool SaveManager::HasHighscore(const Highscore& highscore) {
    return GetHighscore(highscore.ID).has_value();
}

// The statistics may be missing from a slot; the first use creates them, so the counters need no
// check of their own.
SaveStatsData& SaveManager::stats() {
    return data().stats ? *data().stats : data().stats.emplace();
}

int SaveManager::AddDeath() {
    return CountOne(stats().deaths);
}
int SaveManager::AddVinylSwitch() {
    return CountOne(stats().vinylSwitchs);
}
int SaveManager::AddFeededCoconut() {
    return CountOne(stats().feededCoconuts);
}

}  // namespace Ruvek
