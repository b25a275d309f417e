#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class Crafting;
class CraftingAsset;
class ICraftable;

/// With the product.
using CraftMergeEvent = engine::Event<engine::Ref<ICraftable>>;
/// With the two parts.
using CraftSplitEvent = engine::Event<engine::Ref<ICraftable>, engine::Ref<ICraftable>>;

/// A thing that `Crafting` can merge with another or split in two.
class ICraftable : public engine::Component {
public:
    static void Describe(engine::Type<ICraftable>& type);

    /// Its kind, for the recipes.
    engine::Ref<CraftingAsset> craftingAsset;
    /// For a kind that tells of its own merges and splits. The registry raises only its own events.
    CraftMergeEvent onMerge;
    CraftSplitEvent onSplit;

    /// Set by the registry that holds it.
    engine::Ref<Crafting> crafting;

protected:
    ICraftable() = default;
};

}  // namespace Ruvek
