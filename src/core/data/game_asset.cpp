/*
 * Finds levels, skins, bulbs and bones by GUID and turns a pickup into saved progress.
 * SaveAddCollectible writes the record to the slot, has UpdateAchievements measure the loaded
 * level, and then saves. A full set of bones leads through GrantRewardSkin back into
 * SaveAddCollectible, a ring that ends once the slot holds the reward. Adding a collectible needs
 * a loaded root with a level, since the counts are taken against that level and not against the
 * record's own.
 */
#include "core/data/game_asset.h"

#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "hero/skins/skin_asset.h"
#include "services/achievements/achievement_manager.h"
#include "ui/script_localization.h"
#include "ui/toasts/toast_manager.h"

namespace Ruvek {
namespace {

// Filled by the first successful Instance call and reused from then on. After a failed load it
// stays empty, so the next call tries again.
engine::Static<engine::Ref<GameAsset>> instance;

// Calls the given LevelAsset getter on one level after another and stops at the first hit, so for
// a GUID listed twice the earlier level wins. Empty level entries are skipped.
template <class T>
engine::Ref<T> FindInLevels(const GameAsset& game, engine::Ref<T> (LevelAsset::*find)(std::string_view) const,
                            std::string_view guid) {
    for (const auto& level : game.levels) {
        if (const engine::Ref<T> found = level ? (*level.*find)(guid) : nullptr) return found;
    }
    return {};
}

void Report(const LevelAsset& level, std::string LevelAchievementsAsset::*id) {
    // The `.*` binds more loosely than the leading `*`, so this reads `(*level.achievements).*id`,
    // and the null check has to come before it.
    if (level.achievements && !(*level.achievements.*id).empty())
        AchievementManager::ReportAchievement(*level.achievements.*id);
}

}  // namespace

RUVEK_REGISTER(GameAsset);

void GameAsset::Describe(engine::Type<GameAsset>& type) {
    type.Field("mainMenu", &GameAsset::mainMenu)
        .Field("levels", &GameAsset::levels)
        .Field("challengeBackground", &GameAsset::challengeBackground)
        .Field("defaultSkin", &GameAsset::defaultSkin)
        .Field("uniqueSkins", &GameAsset::uniqueSkins);
}

engine::Ref<GameAsset> GameAsset::Instance() {
    if (!*instance) instance = engine::Resources::Load<GameAsset>("GameData");
    if (!*instance) engine::Log::Error("There is no Game Asset in Resource Folder!");
    return *instance;
}

engine::Ref<LevelAsset> GameAsset::GetLevel(std::string_view guid) const {
    return GetAsset(levels, guid);
}

int GameAsset::getLevelIndex(std::string_view guid) const {
    return GetAssetIndex(levels, guid);
}

engine::Ref<SkinAsset> GameAsset::GetUniqueSkin(std::string_view guid) const {
    return GetAsset(uniqueSkins, guid);
}

engine::Ref<SkinAsset> GameAsset::GetSkin(std::string_view guid) const {
    if (levels.empty()) return {};
    const auto skin = FindInLevels(*this, &LevelAsset::GetSkin, guid);
    return skin ? skin : GetUniqueSkin(guid);
}

engine::Ref<BulbAsset> GameAsset::GetBulb(std::string_view guid) const {
    return FindInLevels(*this, &LevelAsset::GetBulb, guid);
}

engine::Ref<BoneAsset> GameAsset::GetBone(std::string_view guid) const {
    return FindInLevels(*this, &LevelAsset::GetBone, guid);
}

bool GameAsset::SaveHasCollectible(const engine::Ref<GUIDAsset>& record) const {
    if (const auto bone = record.As<BoneAsset>()) return SaveManager::HasBone(*bone);
    if (const auto bulb = record.As<BulbAsset>()) return SaveManager::HasBulb(*bulb);
    if (const auto skin = record.As<SkinAsset>()) return SaveManager::HasSkin(*skin);
    return false;
}

engine::Ref<GUIDAsset> GameAsset::SaveAddCollectible(const engine::Ref<GUIDAsset>& record) {
    if (!record) return record;
    if (const auto bone = record.As<BoneAsset>()) SaveManager::SaveBone(*bone);
    if (const auto bulb = record.As<BulbAsset>()) SaveManager::SaveBulb(*bulb);
    if (const auto skin = record.As<SkinAsset>()) {
        SaveManager::SaveSkin(*skin);
        ToastManager::ShowToast(ScriptLocalization::Get("TOAST/NEW_SKIN"), skin->thumbnail);
    }
    // Runs after the record is in the slot, or the pickup that completes a set would not be
    // counted.
    UpdateAchievements();
    SaveManager::Save();
    return record;
}

// The three flags are fixed before any reward is granted. With all bones found and 1 of 2 skins
// held, allSkins is false in this call. GrantRewardSkin then adds the second skin, and the nested
// call counts 2 of 2 and reports collectedAll if the bulbs are complete too.
void GameAsset::UpdateAchievements() {
    const LevelAsset& level = *SceneManager::loadedScene()->Level();
    const bool allBones = SaveManager::GetBonesInLevel(level) == level.bones.Count();
    const bool allBulbs = SaveManager::GetBulbsInLevel(level) == level.bulbs.Count();
    const bool allSkins = SaveManager::GetSkinsInLevel(level) == level.skins.Count();

    if (allBones) {
        Report(level, &LevelAchievementsAsset::collectedAllBones);
        GrantRewardSkin(level);
    }
    if (allBulbs) Report(level, &LevelAchievementsAsset::collectedAllBulbs);
    if (allBulbs && allBones && allSkins) Report(level, &LevelAchievementsAsset::collectedAll);
    if (SaveManager::CollectedAllSkins()) AchievementManager::ReportAchievement(AchievementsConstants::FASHIONGURU);
    if (SaveManager::ClearedFirstLevelPack())
        AchievementManager::ReportAchievement(AchievementsConstants::FIRSTFIVECLEARED);
}

void GameAsset::GrantRewardSkin(const LevelAsset& level) {
    // With two skins the last one is the reward; with one or none, nothing is handed out.
    if (level.skins.Count() < 2) return;
    const engine::Ref<SkinAsset>& reward = level.skins.back();
    // A skin without a GUID is never held, and would be granted again and again.
    if (reward && !reward->guid.empty() && !SaveManager::HasSkin(*reward)) SaveAddCollectible(reward);
}

}  // namespace Ruvek
