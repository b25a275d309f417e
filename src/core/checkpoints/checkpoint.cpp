/*
 * Turns a hero's overlap with a trigger into progress: the respawn point moves on, the first visit
 * is saved and announced, and analytics hear of it. Waking comes first, as it resolves the asset,
 * copies the identifiers used for saving and registers with the scene manager. Overlaps then lead
 * to Reach, which relies on all of that, and on a loaded scene.
 */
#include "core/checkpoints/checkpoint.h"

#include "core/data/level_asset.h"
#include "core/data/resource_path.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/rvk_character_controller.h"
#include "services/analytics_manager.h"

namespace Ruvek {
namespace {

// Before the signs and puzzles that ask whether it was visited.
constexpr int kWakeOrder = -100;
// A dog that has just woken up here does not mark the place again.
constexpr float kQuietSecondsAfterRespawn = 1;

}  // namespace

RUVEK_REGISTER(Checkpoint);

void Checkpoint::Describe(engine::Type<Checkpoint>& type) {
    type.Order(engine::Hook::Wake, kWakeOrder)
        .Field("checkpointAsset", &Checkpoint::checkpointAsset)
        .Field("checkpointAssetPath", &Checkpoint::checkpointAssetPath)
        .Field("spawnPoint", &Checkpoint::spawnPoint)
        .Field("onRespawn", &Checkpoint::onRespawn)
        .Field("onTrigger", &Checkpoint::onTrigger)
        .Field("onUnlock", &Checkpoint::onUnlock)
        .Field("onEnter", &Checkpoint::onEnter);
}

void Checkpoint::CheckContent() {
    CheckResourcePath<CheckpointAsset>(checkpointAssetPath);
}

const engine::Ref<CheckpointAsset>& Checkpoint::GetCheckpointAsset() {
    return ResolveResource(checkpointAsset, checkpointAssetPath);
}

void Checkpoint::OnWake() {
    // The call fills in `checkpointAsset` if it was given only as a path, so the next line and the
    // later methods can use the field directly.
    levelGUID = GetCheckpointAsset()->level->guid;
    checkpointGUID = checkpointAsset->guid;
    wasVisited = SaveManager::HasCheckpoint(levelGUID, checkpointGUID);
    // Raised before the components that wake later have done so, so a listener must cope with
    // being called ahead of its own OnWake.
    if (wasVisited) onTrigger(this);

    // Falls back to a search for the case that no loaded scene is set yet while this wakes.
    root = SceneManager::loadedScene() ? SceneManager::loadedScene() : engine::Scenes::Find<SceneManager>();
    root->registerCheckpoint(*this);
    // Takes the present state and then listens for the change, so that a spawn on either side of
    // this moment is noticed.
    firstSpawned = root->isFirstSpawnEnabled();
    SceneManager::OnFirstSpawn->Listen(this, [this](const auto&, const auto&) { firstSpawned = true; });
}

void Checkpoint::OnDestroy() {
    if (root) root->unregisterCheckpoint(*this);
}

void Checkpoint::OnOverlapBegin(engine::Collider& other) {
    const auto hero = other.GetOnBody<RVKCharacterController>();
    if (!hero) return;
    // Until the first spawn, an overlap makes no progress, though onEnter is still raised.
    if (firstSpawned) Reach(*hero);
    onEnter(this);
}

void Checkpoint::OnOverlapEnd(engine::Collider& other) {
    const auto hero = other.GetOnBody<RVKCharacterController>();
    const auto animation = hero ? hero->rvkAnimationController : nullptr;
    // Leaving cuts the marking short, but only while that idle is the current one.
    if (animation && animation->idleType == IDLE_TYPE::PISS) animation->piss = false;
}

void Checkpoint::Reach(RVKCharacterController& hero) {
    // A glider reaches it for the dog on board, and has no figure of its own to mark the place.
    const bool marksIt = !SceneManager::isChallenge() && checkpointAsset->type != CheckpointType::BEGINNING &&
                         hero.rvkAnimationController;
    // After a respawn at 10.0 s, arriving at 10.5 does not mark the place, while arriving at 11.5
    // does.
    if (marksIt && engine::Clock::RealNow() - hero.lastRespawnTime > kQuietSecondsAfterRespawn)
        hero.rvkAnimationController->piss = true;

    const LevelAsset& level = *SceneManager::loadedScene()->Level();
    // Strictly less, so progress never goes back: with the respawn point at index 3, reaching 2 or
    // 3 changes nothing and reaching 4 moves it.
    if (level.GetCheckpointIndex(*SceneManager::respawnCheckpointAsset) < level.GetCheckpointIndex(checkpointAsset)) {
        SceneManager::respawnCheckpointAsset = checkpointAsset;
    }
    // The flag is set before the events go out, so listeners already see visited() as true, and a
    // second entry skips the block.
    if (!std::exchange(wasVisited, true)) {
        SaveManager::AddLevel(levelGUID, checkpointGUID);
        SaveManager::Save();
        onTrigger(this);
        onUnlock(this);
    }
    // Unlike `wasVisited`, this is not restored from the save, so a checkpoint visited in an
    // earlier play is still reported once.
    if (!std::exchange(tracked, true)) Track();
}

// Reports the minutes since the last checkpoint: at minute 7, with the last one at 4, it sends 3.
// Deaths and time are reset only after the report has read them, so the next one counts from here.
void Checkpoint::Track() {
    const int minutes = AnalyticsManager::GetMinutesFromSeconds(engine::Clock::RealNow());
    AnalyticsManager::CompletedCheckpoint(checkpointAsset->level->Name(), checkpointAsset->Name(),
                                          minutes - AnalyticsManager::lastCheckpointTime(), AnalyticsManager::deaths());
    AnalyticsManager::ClearDeaths();
    AnalyticsManager::WriteCheckpointTime();
}

}  // namespace Ruvek
