/*
 * Selects a collected skin in the save and puts it on the player at once.
 */
#include "hero/skins/skin_trigger.h"

#include "core/checkpoints/collectible.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "hero/rvk_character_controller.h"
#include "hero/rvk_renderer.h"
#include "hero/skins/skin_asset.h"

namespace Ruvek {

RUVEK_REGISTER(SkinTrigger);

void SkinTrigger::Describe(engine::Type<SkinTrigger>& type) {
    type.Operation("TriggerSkinCollectible", &SkinTrigger::TriggerSkinCollectible);
}

void SkinTrigger::TriggerSkinCollectible() {
    const engine::Ref<SkinAsset> skin = Get<Collectible>()->CollectibleAsset().As<SkinAsset>();
    // The cast gives nothing for a collectible of another kind, which then changes no skin.
    if (!skin) return;
    SaveManager::SelectSkin(skin);
    // Told directly, so the change does not depend on the renderer listening to the save.
    SceneManager::GetPlayer()->rvkRenderer->ChangeSkin(skin);
}

}  // namespace Ruvek
