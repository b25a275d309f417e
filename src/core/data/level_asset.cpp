/*
 * Describes a level record to the content system, checks what it names, and finds the records it
 * lists. The getters and index methods rest on GetAsset and GetAssetIndex, so a lookup goes by
 * GUID, takes the first match, and finds nothing for an empty GUID. CheckContent covers the scenes
 * and the art paths, while isReady tells whether the expansion bundle still has to arrive.
 */
#include "core/data/level_asset.h"

#include <fmt/core.h>

#include "core/data/resource_path.h"
#include "core/utils/file_utils.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/scene/scenes.h"
#include "hero/skins/skin_asset.h"
#include "services/expansion/dlc_manager.h"

namespace Ruvek {

RUVEK_REGISTER(LevelAsset);

void LevelAsset::Describe(engine::Type<LevelAsset>& type) {
    // The base brings in `guid`, the field that GameAsset matches when it looks for a level.
    type.Base<GUIDAsset>()
        .Field("levelName", &LevelAsset::levelName)
        .Field("preview", &LevelAsset::preview)
        .Field("hidden", &LevelAsset::hidden)
        .Field("levelSceneName", &LevelAsset::levelSceneName)
        .Field("levelSceneGUID", &LevelAsset::levelSceneGUID)
        .Field("levelScenePartsName", &LevelAsset::levelScenePartsName)
        .Field("levelPartsGUIDs", &LevelAsset::levelPartsGUIDs)
        .Field("checkpoints", &LevelAsset::checkpoints)
        .Field("hints", &LevelAsset::hints)
        .Field("bones", &LevelAsset::bones)
        .Field("bulbs", &LevelAsset::bulbs)
        .Field("skins", &LevelAsset::skins)
        .Field("achievements", &LevelAsset::achievements)
        .Field("icon", &LevelAsset::icon)
        .Field("background", &LevelAsset::background)
        .Field("illustration", &LevelAsset::illustration)
        .Field("checkpointThumbnails", &LevelAsset::checkpointThumbnails)
        .Field("winScreen", &LevelAsset::winScreen)
        .Field("winScreenCh", &LevelAsset::winScreenCh)
        .Field("winScreenCht", &LevelAsset::winScreenCht)
        .Field("dlcAssetBundleName", &LevelAsset::dlcAssetBundleName)
        .Field("isDLCOnGooglePlay", &LevelAsset::isDLCOnGooglePlay)
        .Field("isDLCOnApple", &LevelAsset::isDLCOnApple)
        .Field("isDLCOnWindowsStore", &LevelAsset::isDLCOnWindowsStore)
        .Field("isDLCOnAmazon", &LevelAsset::isDLCOnAmazon)
        .Field("isDLCOnSteam", &LevelAsset::isDLCOnSteam)
        .Field("isDLCOnAppleMac", &LevelAsset::isDLCOnAppleMac)
        .Field("isDLCOnXboxOne", &LevelAsset::isDLCOnXboxOne)
        .Field("isDLCOnPlayStation4", &LevelAsset::isDLCOnPlayStation4)
        .Field("isDLCOnPlayStationVita", &LevelAsset::isDLCOnPlayStationVita)
        .Field("isDLCOnWiiU", &LevelAsset::isDLCOnWiiU)
        .Field("isDLCOnSwitch", &LevelAsset::isDLCOnSwitch)
        .Field("isDLCOn3DS", &LevelAsset::isDLCOn3DS)
        .Field("isDLCOnFacebook", &LevelAsset::isDLCOnFacebook);
}

bool LevelAsset::isReady() const {
    // There are three ways to be ready: the level is not part of the expansion, it names no
    // bundle, or the bundle is loaded. DLCManager is asked only when the first two fail.
    return !isDlC() || dlcAssetBundleName.empty() || DLCManager::IsBundleLoaded();
}

void LevelAsset::CheckContent() {
    // A copy, so that adding the main scene to the parts leaves the asset itself unchanged. A
    // level with three parts and a main scene has four names checked here.
    engine::List<std::string> scenes = levelScenePartsName;
    if (!levelSceneName.empty()) scenes.push_back(levelSceneName);
    for (const std::string& scene : scenes) {
        // The first missing scene throws and ends the check, so later scenes and the art paths are
        // then not looked at.
        if (!engine::Scenes::Exists(scene)) throw std::runtime_error(fmt::format("there is no scene '{}'", scene));
    }
    for (const std::string& path : {icon, background, illustration, checkpointThumbnails}) {
        // Asked for as a plain Asset, because the four paths need not lead to the same type and
        // only presence matters here.
        CheckResourcePath<engine::Asset>(FileUtils::GetRelativePathToResources(path, false));
    }
}

engine::Ref<CheckpointAsset> LevelAsset::GetCheckpoint(std::string_view id) const {
    return GetAsset(checkpoints, id);
}

engine::Ref<BoneAsset> LevelAsset::GetBone(std::string_view id) const {
    return GetAsset(bones, id);
}

engine::Ref<BulbAsset> LevelAsset::GetBulb(std::string_view id) const {
    return GetAsset(bulbs, id);
}

engine::Ref<SkinAsset> LevelAsset::GetSkin(std::string_view id) const {
    return GetAsset(skins, id);
}

int LevelAsset::GetCheckpointIndex(std::string_view id) const {
    return GetAssetIndex(checkpoints, id);
}

int LevelAsset::GetCheckpointIndex(const engine::Ref<CheckpointAsset>& record) const {
    // Compares GUIDs, not objects: another record with the same `guid` gives the same index. An
    // empty record, or one with an empty `guid`, gives -1. The bone, bulb and skin versions work
    // alike.
    return record ? GetCheckpointIndex(record->guid) : -1;
}

int LevelAsset::GetBoneIndex(std::string_view id) const {
    return GetAssetIndex(bones, id);
}

int LevelAsset::GetBoneIndex(const engine::Ref<BoneAsset>& record) const {
    return record ? GetBoneIndex(record->guid) : -1;
}

int LevelAsset::GetBulbIndex(std::string_view id) const {
    return GetAssetIndex(bulbs, id);
}

int LevelAsset::GetBulbIndex(const engine::Ref<BulbAsset>& record) const {
    return record ? GetBulbIndex(record->guid) : -1;
}

int LevelAsset::GetSkinsIndex(std::string_view id) const {
    return GetAssetIndex(skins, id);
}

int LevelAsset::GetSkinsIndex(const engine::Ref<SkinAsset>& record) const {
    return record ? GetSkinsIndex(record->guid) : -1;
}

}  // namespace Ruvek
