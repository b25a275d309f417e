#pragma once

#include <string>

#include "core/data/guid_asset.h"

namespace engine {
class Picture;
class Skeleton;
class Texture;
}  // namespace engine

namespace Ruvek {

class LevelAsset;

/// A look for the dog; see docs/content/hero.md.
class SkinAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<SkinAsset>& type);

    /// The root of the template. Both throw when the path leads nowhere.
    engine::Ref<engine::Skeleton> LoadSkeleton() const;
    engine::Ref<engine::Texture> LoadTexture() const;

    void CheckContent() override;

    /// Empty for the skins that belong to no level.
    engine::Ref<LevelAsset> level;
    /// Like "Resources/Skins/Explorer.object" and "Resources/Skins/Paper.png".
    std::string prefab;
    std::string texture;
    engine::Ref<engine::Picture> thumbnail;
    /// Never shown as locked.
    bool bonusFreeSkin = false;
};

}  // namespace Ruvek
