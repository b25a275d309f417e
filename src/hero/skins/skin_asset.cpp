#include "hero/skins/skin_asset.h"

#include <filesystem>

#include "core/data/level_asset.h"
#include "core/data/resource_path.h"
#include "engine/animation/skeleton.h"
#include "engine/content/type.h"
#include "engine/render/texture.h"
#include "engine/render/vector/picture.h"

namespace Ruvek {
namespace {

/// Loads what lies between "Resources/" and the extension.
template <class T>
engine::Ref<T> LoadStored(std::string_view storedPath) {
    constexpr std::string_view kFolder = "Resources/";
    const std::size_t folder = storedPath.find(kFolder);
    if (folder == storedPath.npos) throw std::runtime_error(fmt::format("'{}' is not under {}", storedPath, kFolder));
    const std::string path = std::filesystem::path(storedPath.substr(folder + kFolder.size())).replace_extension();
    CheckResourcePath<T>(path);
    return engine::Resources::Load<T>(path);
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
    return LoadStored<engine::Skeleton>(prefab);
}

engine::Ref<engine::Texture> SkinAsset::LoadTexture() const {
    return LoadStored<engine::Texture>(texture);
}

void SkinAsset::CheckContent() {
    LoadSkeleton();
    LoadTexture();
}

}  // namespace Ruvek
