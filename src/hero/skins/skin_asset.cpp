/*
 * Loads a skin's skeleton and texture from the stored paths it holds. Both loaders go through
 * Require, which turns an empty result into an exception naming the path, so callers need not test
 * what they get.
 */
#include "hero/skins/skin_asset.h"

#include "core/data/level_asset.h"
#include "core/data/resource_path.h"
#include "engine/animation/skeleton.h"
#include "engine/content/type.h"
#include "engine/render/texture.h"
#include "engine/render/vector/picture.h"

namespace Ruvek {
namespace {

template <class T>
engine::Ref<T> Require(std::string_view storedPath, std::string_view extension) {
    if (const engine::Ref<T> found = LoadStoredPath<T>(storedPath, extension)) return found;
    throw std::runtime_error(
        fmt::format("'{}' leads to no resource; expected Resources/NAME{}", storedPath, extension));
}

}  // namespace

RUVEK_REGISTER(SkinAsset);

void SkinAsset::Describe(engine::Type<SkinAsset>& type) {
    type.Base<GUIDAsset>()
        .Field("level", &SkinAsset::level)
        .Field("prefab", &SkinAsset::prefab)
        .Field("texture", &SkinAsset::texture)
        .Field("thumbnail", &SkinAsset::thumbnail)
        .Field("bonusFreeSkin", &SkinAsset::bonusFreeSkin);
}

engine::Ref<engine::Skeleton> SkinAsset::LoadSkeleton() const {
    return Require<engine::Skeleton>(prefab, ".object");
}

engine::Ref<engine::Texture> SkinAsset::LoadTexture() const {
    return Require<engine::Texture>(texture, ".png");
}

void SkinAsset::CheckContent() {
    // The results are dropped, since only the throw matters here. A bad skeleton path throws
    // first, and the texture is then not tried.
    LoadSkeleton();
    LoadTexture();
}

}  // namespace Ruvek
