/*
 * Makes the data of a new slot, records reached checkpoints and resets level progress. Both resets
 * build a fresh list with WithFirstCheckpoint, which adds its one stage through AddLevelStageData,
 * and then put that list in place of `unlockedLevels`.
 */
#include "core/save/save_data.h"

#include "core/data/game_asset.h"
#include "engine/base/log.h"

namespace Ruvek {
namespace {

LevelData WithFirstCheckpoint(const LevelAsset& level) {
    LevelData progress{level.guid};
    progress.AddLevelStageData(level.checkpoints.front()->guid);
    return progress;
}

}  // namespace

const LevelStageData* LevelData::GetLevelStageData(std::string_view checkpointID) const {
    return FindRecord(unlockedStages, checkpointID);
}

// Adding a checkpoint again returns the record already there, so a stage is not listed twice.
const LevelStageData& LevelData::AddLevelStageData(std::string_view checkpointID) {
    const LevelStageData* known = GetLevelStageData(checkpointID);
    return known ? *known : AppendRecord(unlockedStages, {std::string(checkpointID)});
}

SaveData SaveData::ForNewSlot(int slot) {
    return {.ID = slot, .useFacebook = true, .stats = SaveStatsData(), .settings = SaveSettingsData::ForNewSlot()};
}

void SaveData::UnlockFirstLevelCheckpoint() {
    unlockedLevels = engine::List<LevelData>{WithFirstCheckpoint(*GameAsset::Instance()->levels.front())};
}

void SaveData::UnlockFirstCheckpointInEveryLevel() {
    engine::Log::Info("[UnlockFirstCheckpointInEveryLevel]");
    const auto& levels = GameAsset::Instance()->levels;
    if (levels.empty()) return engine::Log::Warning("Levels are null");
    engine::List<LevelData> unlocked;
    for (const auto& level : levels) {
        if (level && !level->checkpoints.empty() && level->checkpoints.front())
            unlocked.push_back(WithFirstCheckpoint(*level));
    }
    // If no level has a usable first checkpoint, the old progress stays instead of giving way to
    // an empty list.
    if (!unlocked.empty()) unlockedLevels = std::move(unlocked);
}

}  // namespace Ruvek
