#include "engine/content/asset_store.h"

#include <unordered_map>

#include "engine/content/type.h"

namespace engine {
namespace {

Static<AssetStore> store;

/// An asset together with, for a template, its nodes and components. They stay or go as one.
struct Group {
    Ref<Asset> asset;
    std::vector<Group*> leadsTo;
    int unexplainedReferences = 0;
    bool used = false;
};

void MarkUsed(Group& group) {
    if (std::exchange(group.used, true)) return;
    for (Group* next : group.leadsTo) MarkUsed(*next);
}

/// The references that a node holds to its own relatives.
int StructuralReferences(const Node& node) {
    return node.Children().Count() + node.Components().Count() + (node.Parent() ? 1 : 0);
}

}  // namespace

void TemplateAsset::Describe(Type<TemplateAsset>& type) {
    type.Field("root", &TemplateAsset::root);
}

void TemplateAsset::TearDown() {
    DestroyNow(root);
    Retire();
}

AssetStore& AssetStore::Get() {
    return *store;
}

// Assets refer to each other in cycles, so a count above zero proves nothing. An asset is in use when it has more
// references than the store and the other assets' described fields explain, or when one in use leads to it.
bool AssetStore::Sweep() {
    std::erase(all, nullptr);
    std::erase_if(byPath, [](const auto& entry) { return !entry.second; });
    std::vector<Group> groups(all.size());
    std::unordered_map<Object*, Group*> groupOf;
    for (int i = 0; i < all.Count(); ++i) {
        Group& group = groups[i];
        group.asset = all[i];
        // Those of `all`, of the group itself and of `byPath`.
        group.unexplainedReferences = -2 - byPath.contains(group.asset->Path());
        groupOf[group.asset.Get()] = &group;
        if (const auto* nodes = dynamic_cast<TemplateAsset*>(group.asset.Get()); nodes && nodes->root) {
            nodes->root->Walk(Search::All, [&](Node& node) {
                group.unexplainedReferences -= StructuralReferences(node);
                groupOf[&node] = &group;
                for (const Ref<Component>& component : node.Components()) groupOf[component.Get()] = &group;
                return true;
            });
        }
    }
    for (const auto& [object, group] : groupOf) {
        group->unexplainedReferences += object->ReferenceCount();
        if (dynamic_cast<Node*>(object)) continue;
        const auto follow = [&, from = group](RefBase& reference) {
            const auto to = groupOf.find(reference.Target());
            if (to == groupOf.end()) return;
            --to->second->unexplainedReferences;
            from->leadsTo.push_back(to->second);
        };
        object->GetType().VisitRefs(Instance(*object).address, follow);
        if (object == group->asset.Get()) std::ranges::for_each(group->asset->assetFileMates, follow);
    }
    for (Group& group : groups) {
        if (group.unexplainedReferences > 0) MarkUsed(group);
    }
    for (const Group& group : groups) {
        if (!group.used) DestroyNow(group.asset);
    }
    return !std::ranges::all_of(groups, &Group::used);
}

}  // namespace engine
