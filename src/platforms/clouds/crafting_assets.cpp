/*
 * Registers a craftable kind and a two-part recipe with the content system, and tells whether a
 * recipe takes a given pair.
 */
#include "platforms/clouds/crafting_assets.h"

#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(CraftingAsset);
RUVEK_REGISTER(CraftingPairAsset);

void CraftingAsset::Describe(engine::Type<CraftingAsset>& type) {
    type.Base<GUIDAsset>().Field("prefab", &CraftingAsset::prefab);
}

void CraftingPairAsset::Describe(engine::Type<CraftingPairAsset>& type) {
    type.Base<GUIDAsset>()
        .Field("firstElement", &CraftingPairAsset::firstElement)
        .Field("secondElement", &CraftingPairAsset::secondElement)
        .Field("product", &CraftingPairAsset::product);
}

// Tries both orders, so a recipe of wood and fire also takes fire and wood; `product` plays no
// part.
bool CraftingPairAsset::Combines(const engine::Ref<CraftingAsset>& a, const engine::Ref<CraftingAsset>& b) const {
    return (firstElement == a && secondElement == b) || (firstElement == b && secondElement == a);
}

}  // namespace Ruvek
