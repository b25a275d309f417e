/*
 * Replaces craftables by others according to a list of recipes. Merge and Split take the same
 * path: look up the kinds, give up before touching anything if one cannot be made, deactivate the
 * old, create the new, discard the old and raise the event. The `craftables` list and each
 * member's `crafting` pointer change together in Add, Remove and Clear, and Create and Discard go
 * through the first two.
 */
#include "platforms/clouds/crafting.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "platforms/clouds/crafting_assets.h"

namespace Ruvek {
namespace {

using engine::Ref;
using engine::Vec3;

bool CanBeMade(const Ref<CraftingAsset>& kind) {
    return kind && kind->prefab;
}

}  // namespace

RUVEK_REGISTER(Crafting);

void Crafting::Describe(engine::Type<Crafting>& type) {
    type.Field("craftingPairs", &Crafting::craftingPairs)
        .Field("onMerge", &Crafting::onMerge)
        .Field("onSplit", &Crafting::onSplit)
        .Operation("Add", &Crafting::Add)
        .Operation("Remove", &Crafting::Remove)
        .Operation("Clear", &Crafting::Clear);
}

ICraftable& Crafting::Add(ICraftable& craftable) {
    if (!craftables.Contains(craftable)) {
        craftables.push_back(craftable);
        craftable.crafting = this;
    }
    return craftable;
}

ICraftable& Crafting::Remove(ICraftable& craftable) {
    craftables.Remove(craftable);
    craftable.crafting = nullptr;
    return craftable;
}

void Crafting::Clear() {
    for (const auto& craftable : craftables) {
        // An entry may have become empty since it was added.
        if (craftable) craftable->crafting = nullptr;
    }
    craftables.clear();
}

Ref<CraftingAsset> Crafting::GetProduct(const ICraftable& first, const ICraftable& second) const {
    if (!first.craftingAsset || !second.craftingAsset) return {};
    for (const auto& recipe : craftingPairs) {
        // The search ends here even if the product is empty or has no prefab; Merge then fails
        // without trying later recipes.
        if (recipe && recipe->Combines(first.craftingAsset, second.craftingAsset)) return recipe->product;
    }
    return {};
}

// Both results are emptied first, so no recipe means two empty ones. If A with B and C with D both
// make P, splitting P gives the pair listed first, whichever pair it was merged from.
void Crafting::GetCraftingAssets(const ICraftable& product, Ref<CraftingAsset>& firstCraftingAsset,
                                 Ref<CraftingAsset>& secondCraftingAsset) const {
    firstCraftingAsset = secondCraftingAsset = nullptr;
    if (!product.craftingAsset) return;
    for (const auto& recipe : craftingPairs) {
        if (!recipe || recipe->product != product.craftingAsset) continue;
        firstCraftingAsset = recipe->firstElement;
        secondCraftingAsset = recipe->secondElement;
        return;
    }
}

Ref<ICraftable> Crafting::Merge(ICraftable& firstCraftable, ICraftable& secondCraftable) {
    const Ref<CraftingAsset> kind = GetProduct(firstCraftable, secondCraftable);
    if (!CanBeMade(kind)) return {};

    engine::Node& first = firstCraftable.GetNode();
    engine::Node& second = secondCraftable.GetNode();
    // Inactive before the product appears, so that CloudController no longer takes either for a
    // cloud to merge with.
    first.SetActive(false);
    second.SetActive(false);
    engine::Log::Info("Crafting Merge: firstCraftable: {}, secondCraftable: {}", first.Name(), second.Name());

    const Ref<ICraftable> product = Create(*kind, first.Parent(), (first.Position() + second.Position()) / 2.f);
    Discard(firstCraftable);
    Discard(secondCraftable);
    onMerge(product);
    return product;
}

// On failure only the two empty references tell; the returned position means nothing then.
Vec3 Crafting::Split(ICraftable& craftableProduct, Ref<ICraftable>& firstCraftable, Ref<ICraftable>& secondCraftable) {
    firstCraftable = secondCraftable = nullptr;
    Ref<CraftingAsset> firstKind;
    Ref<CraftingAsset> secondKind;
    GetCraftingAssets(craftableProduct, firstKind, secondKind);
    if (!CanBeMade(firstKind) || !CanBeMade(secondKind)) return {};

    engine::Node& whole = craftableProduct.GetNode();
    engine::Log::Info("Crafting Split: Product: {}", whole.Name());
    const Vec3 position = whole.Position();
    whole.SetActive(false);

    firstCraftable = Create(*firstKind, whole.Parent(), position);
    secondCraftable = Create(*secondKind, whole.Parent(), position);
    Discard(craftableProduct);
    // Listeners still find both parts at one position, because CloudController moves them apart
    // only after this returns.
    onSplit(firstCraftable, secondCraftable);
    return position;
}

// Takes in direct children only; deeper ones have to be passed to Add.
void Crafting::OnWake() {
    for (const auto& child : GetNode().Children()) {
        if (const auto craftable = child->Get<ICraftable>()) Add(*craftable);
    }
}

// The prefab must carry an ICraftable on its top node, as the result of Get is used unchecked.
ICraftable& Crafting::Create(const CraftingAsset& kind, const Ref<engine::Node>& parent, Vec3 position) {
    return Add(*engine::Clone(kind.prefab, {.parent = parent, .position = position})->Get<ICraftable>());
}

void Crafting::Discard(ICraftable& craftable) {
    // Removal clears `crafting` first, so a Merge or Split still called on the old cloud returns
    // at once.
    engine::Destroy(Remove(craftable).GetNode());
}

}  // namespace Ruvek
