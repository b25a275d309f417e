#pragma once

#include "core/data/level_asset.h"

namespace Ruvek {

/// The master record of the game.
class GameAsset : public engine::Asset {
public:
    static void Describe(engine::Type<GameAsset>& type);

    /// The resource "GameData". Without it: an error, and empty.
    static engine::Ref<GameAsset> Instance();

    engine::Ref<LevelAsset> GetLevel(std::string_view guid) const;
    int getLevelIndex(std::string_view guid) const;
    engine::Ref<SkinAsset> GetUniqueSkin(std::string_view guid) const;
    /// Looks through the levels first, then the unique skins.
    engine::Ref<SkinAsset> GetSkin(std::string_view guid) const;
    engine::Ref<BulbAsset> GetBulb(std::string_view guid) const;
    engine::Ref<BoneAsset> GetBone(std::string_view guid) const;

    /// Whether the current slot holds this bone, bulb or skin.
    bool SaveHasCollectible(const engine::Ref<GUIDAsset>& record) const;
    /// Stores it, announces a skin, reports what that achieves, and saves.
    engine::Ref<GUIDAsset> SaveAddCollectible(const engine::Ref<GUIDAsset>& record);
    /// Reports the collection achievements of the loaded level and hands out its reward skin.
    void UpdateAchievements();

    /// Where the game goes after the last level.
    engine::Ref<LevelAsset> mainMenu;
    /// In play order.
    engine::List<engine::Ref<LevelAsset>> levels;
    engine::Ref<engine::Picture> challengeBackground;
    engine::Ref<SkinAsset> defaultSkin;
    /// Skins that belong to no level.
    engine::List<engine::Ref<SkinAsset>> uniqueSkins;

private:
    void GrantRewardSkin(const LevelAsset& level);
};

}  // namespace Ruvek
