/*
 * Lets an item be collected once per save: waking hides it if the save already holds its asset,
 * and Collect records it, plays its sound and tells the listeners. Both identify the item by the
 * same asset, resolved from a reference or a path.
 */
#include "core/checkpoints/collectible.h"

#include "core/data/game_asset.h"
#include "core/data/resource_path.h"
#include "core/save/save_manager.h"
#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_emitter.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(Collectible);

void Collectible::Describe(engine::Type<Collectible>& type) {
    type.Field("collectibleAsset", &Collectible::collectibleAsset)
        .Field("collectibleAssetPath", &Collectible::collectibleAssetPath)
        .Field("collectSound", &Collectible::collectSound)
        .Field("audioSource", &Collectible::audioSource)
        .Field("onCollect", &Collectible::onCollect)
        .Operation("Collect", &Collectible::Collect);
}

void Collectible::CheckContent() {
    CheckResourcePath<GUIDAsset>(collectibleAssetPath);
}

const engine::Ref<GUIDAsset>& Collectible::CollectibleAsset() {
    return ResolveResource(collectibleAsset, collectibleAssetPath);
}

void Collectible::OnWake() {
    // In debug mode a collected item stays active, so it can be collected again.
    if (GameAsset::Instance()->SaveHasCollectible(CollectibleAsset()) && !*SaveManager::debugMode)
        GetNode().SetActive(false);
}

void Collectible::Collect() {
    // Recorded first, so listeners called below find the item already in the save. Nothing here
    // deactivates the node.
    GameAsset::Instance()->SaveAddCollectible(CollectibleAsset());
    audioSource->SetClip(collectSound);
    audioSource->Play();
    onCollect();
    (*OnCollect)(this);
}

}  // namespace Ruvek
