#pragma once

#include "core/data/level_records.h"

namespace Ruvek {

class SkinAsset;

/// One level: its scenes, all that can be reached and found in it, and its art for the menus.
class LevelAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<LevelAsset>& type);
    void CheckContent() override;

    bool isLevelSplited() const { return levelScenePartsName.Count() > 1; }
    bool isDlC() const { return isDLCOnGooglePlay; }
    /// Whether its content is here, and not waiting in an expansion.
    bool isReady() const;

    engine::Ref<CheckpointAsset> GetCheckpoint(std::string_view id) const;
    engine::Ref<BoneAsset> GetBone(std::string_view id) const;
    engine::Ref<BulbAsset> GetBulb(std::string_view id) const;
    engine::Ref<SkinAsset> GetSkin(std::string_view id) const;

    // Each gives -1 for a record that the level does not list.
    int GetCheckpointIndex(std::string_view id) const;
    int GetCheckpointIndex(const engine::Ref<CheckpointAsset>& record) const;
    int GetBoneIndex(std::string_view id) const;
    int GetBoneIndex(const engine::Ref<BoneAsset>& record) const;
    int GetBulbIndex(std::string_view id) const;
    int GetBulbIndex(const engine::Ref<BulbAsset>& record) const;
    int GetSkinsIndex(std::string_view id) const;
    int GetSkinsIndex(const engine::Ref<SkinAsset>& record) const;

    std::string levelName;
    /// Shown in the menu, but not playable yet.
    bool preview = false;
    /// Listed and playable in debug mode only.
    bool hidden = false;

    std::string levelSceneName;
    std::string levelSceneGUID;
    engine::List<std::string> levelScenePartsName;
    engine::List<std::string> levelPartsGUIDs;

    /// In play order.
    engine::List<engine::Ref<CheckpointAsset>> checkpoints;
    engine::List<engine::Ref<HintAsset>> hints;
    engine::List<engine::Ref<BoneAsset>> bones;
    engine::List<engine::Ref<BulbAsset>> bulbs;
    /// The last of several is the reward for all bones.
    engine::List<engine::Ref<SkinAsset>> skins;
    engine::Ref<LevelAchievementsAsset> achievements;

    // Stored paths, "Resources/name.asset", so that the art is loaded only when it is wanted.
    std::string icon;
    std::string background;
    std::string illustration;
    std::string checkpointThumbnails;

    engine::Ref<engine::Picture> winScreen;
    engine::Ref<engine::Picture> winScreenCh;
    engine::Ref<engine::Picture> winScreenCht;

    // The bundle that holds the level in the editions where it is part of the expansion.
    std::string dlcAssetBundleName;
    bool isDLCOnGooglePlay = false;
    bool isDLCOnApple = false;
    bool isDLCOnWindowsStore = false;
    bool isDLCOnAmazon = false;
    bool isDLCOnSteam = false;
    bool isDLCOnAppleMac = false;
    bool isDLCOnXboxOne = false;
    bool isDLCOnPlayStation4 = false;
    bool isDLCOnPlayStationVita = false;
    bool isDLCOnWiiU = false;
    bool isDLCOnSwitch = false;
    bool isDLCOn3DS = false;
    bool isDLCOnFacebook = false;
};

}  // namespace Ruvek
