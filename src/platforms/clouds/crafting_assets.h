#pragma once

#include "core/data/guid_asset.h"

namespace engine {
class Node;
}

namespace Ruvek {

/// A kind of craftable thing.
class CraftingAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<CraftingAsset>& type);

    /// The template of such a thing, with an `ICraftable` on its root.
    engine::Ref<engine::Node> prefab;
};

/// A recipe: two kinds, in either order, make a third.
class CraftingPairAsset : public GUIDAsset {
public:
    static void Describe(engine::Type<CraftingPairAsset>& type);

    bool Combines(const engine::Ref<CraftingAsset>& a, const engine::Ref<CraftingAsset>& b) const;

    engine::Ref<CraftingAsset> firstElement;
    engine::Ref<CraftingAsset> secondElement;
    engine::Ref<CraftingAsset> product;
};

}  // namespace Ruvek
