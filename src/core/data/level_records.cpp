/*
 * Describes the small records that a level is made of, so that content can fill their fields, and
 * picks the picture for a checkpoint button. The records derived from GUIDAsset take in its `guid`
 * first and then add their own fields. CheckpointThumbnails has no GUID, and its pictures are
 * matched by asset name instead.
 */
#include "core/data/level_records.h"

#include "core/data/level_asset.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture.h"

namespace Ruvek {

RUVEK_REGISTER(CheckpointAsset);
RUVEK_REGISTER(BoneAsset);
RUVEK_REGISTER(BulbAsset);
RUVEK_REGISTER(HintAsset);
RUVEK_REGISTER(LevelAchievementsAsset);
RUVEK_REGISTER(CheckpointThumbnails);

void CheckpointAsset::Describe(engine::Type<CheckpointAsset>& type) {
    type.Base<GUIDAsset>()
        .Field("level", &CheckpointAsset::level)
        .Field("type", &CheckpointAsset::type)
        .Field("part", &CheckpointAsset::part);
}

void BoneAsset::Describe(engine::Type<BoneAsset>& type) {
    type.Base<GUIDAsset>().Field("level", &BoneAsset::level);
}

void BulbAsset::Describe(engine::Type<BulbAsset>& type) {
    type.Base<GUIDAsset>().Field("level", &BulbAsset::level);
}

void HintAsset::Describe(engine::Type<HintAsset>& type) {
    type.Base<GUIDAsset>().Field("level", &HintAsset::level).Field("hints", &HintAsset::hints);
}

void LevelAchievementsAsset::Describe(engine::Type<LevelAchievementsAsset>& type) {
    type.Base<GUIDAsset>()
        .Field("level", &LevelAchievementsAsset::level)
        .Field("completedLevel", &LevelAchievementsAsset::completedLevel)
        .Field("collectedAllBulbs", &LevelAchievementsAsset::collectedAllBulbs)
        .Field("collectedAllBones", &LevelAchievementsAsset::collectedAllBones)
        .Field("collectedAll", &LevelAchievementsAsset::collectedAll);
}

void CheckpointThumbnails::Describe(engine::Type<CheckpointThumbnails>& type) {
    type.Field("checkpointThumbnails", &CheckpointThumbnails::checkpointThumbnails)
        .Field("ringGraphics", &CheckpointThumbnails::ringGraphics);
}

// The names must match exactly, so renaming a checkpoint asset without its picture makes this
// return empty. Empty entries are skipped, and of two pictures with the same name the first wins.
engine::Ref<engine::Picture> CheckpointThumbnails::Find(const CheckpointAsset& checkpoint) const {
    for (const auto& picture : checkpointThumbnails) {
        if (picture && picture->Name() == checkpoint.Name()) return picture;
    }
    return {};
}

}  // namespace Ruvek
