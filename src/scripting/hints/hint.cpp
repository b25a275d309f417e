/*
 * Tracks the hero entering and leaving a puzzle's zone, and publishes the zone's hint through one
 * static reference shared by all hints. Waking caches the identifiers and the saved level record.
 */
#include "scripting/hints/hint.h"

#include "core/data/level_asset.h"
#include "core/data/level_records.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

RUVEK_REGISTER(Hint);

void Hint::Describe(engine::Type<Hint>& type) {
    type.Field("hintAsset", &Hint::hintAsset)
        .Field("onTriggerEnter", &Hint::onTriggerEnter)
        .Field("onTriggerExit", &Hint::onTriggerExit)
        .Field("onUnlock", &Hint::onUnlock)
        .Field("visited", &Hint::visited)
        .Field("levelGUID", &Hint::levelGUID)
        .Field("hintGUID", &Hint::hintGUID);
}

void Hint::OnWake() {
    visited = false;
    // Without an asset, or without a level on it, the identifiers are empty strings.
    hintGUID = hintAsset ? hintAsset->guid : "";
    levelGUID = hintAsset && hintAsset->level ? hintAsset->level->guid : "";
    // Reset first, so that no earlier record remains when the save has none for this level.
    levelData.reset();
    if (const LevelData* level = SaveManager::GetLevel(levelGUID)) levelData = *level;
}

void Hint::OnOverlapBegin(engine::Collider& other) {
    // Other bodies that pass through are ignored.
    if (!other.GetOnBody<RVKCharacterController>()) return;
    *_activeHintAsset = hintAsset;
    // Raised after the shared reference is set, so listeners already see this hint as active.
    onTriggerEnter(*this);
}

void Hint::OnOverlapEnd(engine::Collider& other) {
    if (other.GetOnBody<RVKCharacterController>()) onTriggerExit(*this);
}

void Hint::OnDestroy() {
    // A part of the level that streams out must not take the hint of another part with it.
    if (*_activeHintAsset == hintAsset) *_activeHintAsset = {};
}

}  // namespace Ruvek
