#pragma once

#include "platforms/clouds/i_craftable.h"

namespace Ruvek {

class CraftingPairAsset;

/// Turns two things into one and one back into two, by recipes. It holds the craftable children of its node.
/// Without a recipe or a template, nothing changes and nothing is given back.
class Crafting : public engine::Component {
public:
    static void Describe(engine::Type<Crafting>& type);

    ICraftable& Add(ICraftable& craftable);
    ICraftable& Remove(ICraftable& craftable);
    void Clear();

    // The first recipe that fits decides.
    engine::Ref<CraftingAsset> GetProduct(const ICraftable& first, const ICraftable& second) const;
    void GetCraftingAssets(const ICraftable& product, engine::Ref<CraftingAsset>& firstCraftingAsset,
                           engine::Ref<CraftingAsset>& secondCraftingAsset) const;

    /// Destroys both and makes their product half way between them.
    engine::Ref<ICraftable> Merge(ICraftable& firstCraftable, ICraftable& secondCraftable);
    /// Destroys it and makes both its parts in its place, which is returned.
    engine::Vec3 Split(ICraftable& craftableProduct, engine::Ref<ICraftable>& firstCraftable,
                       engine::Ref<ICraftable>& secondCraftable);

    engine::List<engine::Ref<CraftingPairAsset>> craftingPairs;
    CraftMergeEvent onMerge;
    CraftSplitEvent onSplit;

    engine::List<engine::Ref<ICraftable>> craftables;

private:
    void OnWake() override;

    ICraftable& Create(const CraftingAsset& kind, const engine::Ref<engine::Node>& parent, engine::Vec3 position);
    void Discard(ICraftable& craftable);
};

}  // namespace Ruvek
