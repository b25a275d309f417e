/*
 * Keeps the registry of level roots and heroes, and loads and unloads level scenes. A load unloads
 * the current root, remembers the new level's GUID and asks for its scene. When the new root
 * wakes, it becomes the loaded scene, calls OnAddSceneHandler and switches its node off. A root
 * that wakes while another is loaded counts as a streamed part and is taken apart instead. The
 * registry is static and outlasts the scenes, so its lists can hold empty entries, which some
 * methods clear out before use.
 */
#include "core/flow/scene_manager.h"

#include "core/checkpoints/checkpoint.h"
#include "core/data/game_asset.h"
#include "core/data/resource_path.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"
#include "hero/rvk_character_controller.h"
#include "scripting/cutscenes/cutscene.h"
#include "scripting/tutorials/tutorial_trigger.h"

// The roots, the registry and the loading of levels. Spawning is in scene_manager_spawn.cpp.
namespace Ruvek {
namespace {

using engine::Ref;
namespace Log = engine::Log;

// A root must switch its level off before anything in it has woken.
constexpr int kWakeOrder = 10 * engine::kEngineOrder;

// `scenes` holds the roots that were not taken apart, in the order they woke. `loadedScene` is the
// current one, and may be empty while an old root in `scenes` is still being unloaded.
struct Registry {
    engine::List<Ref<RVKCharacterController>> players;
    engine::List<Ref<SceneManager>> scenes;
    Ref<SceneManager> loadedScene;
    std::string lastLoadedSceneUID;
};
engine::Static<Registry> registry;

/// The level after the loaded one, the main menu's after the last, or nothing when no listed level is loaded.
Ref<LevelAsset> FollowingLevel() {
    const Ref<SceneManager> root = registry->loadedScene;
    if (!root || !root->level) return {};
    const GameAsset& game = *GameAsset::Instance();
    const int index = game.levels.IndexOf(root->level);
    if (index < 0) return {};
    // With five levels and index 4 there is no index 5, so the main menu follows. With index 2 it
    // follows too if the level at index 3 is a preview. HasIndex has to come first, as it guards
    // the access after it.
    return game.levels.HasIndex(index + 1) && !game.levels[index + 1]->preview ? game.levels[index + 1] : game.mainMenu;
}

/// A copy is called, because a handler may clear its own slot.
void CallHandler(SceneManager::AddSceneDelegate handler, SceneManager& root) {
    if (handler) engine::Guarded(&root, [&] { handler(root); });
}

}  // namespace

RUVEK_REGISTER(SceneManager);

void SceneManager::Describe(engine::Type<SceneManager>& type) {
    type.Order(engine::Hook::Wake, kWakeOrder)
        .Field("level", &SceneManager::level)
        .Field("levelPath", &SceneManager::levelPath)
        .Field("characterController", &SceneManager::characterController)
        .Field("sharingObjects", &SceneManager::sharingObjects)
        .Field("sharingComponents", &SceneManager::sharingComponents)
        .Field("debugGame", &SceneManager::debugGame)
        .Operation("PuzzleCompleted", &SceneManager::PuzzleCompleted)
        .Operation("RespawnImmediate", engine::Overload<>(&SceneManager::RespawnImmediate))
        .Operation("RespawnAllCharacters", &SceneManager::RespawnAllCharacters)
        .Operation("RestartChallenge", &SceneManager::RestartChallenge);
}

void SceneManager::CheckContent() {
    CheckResourcePath<LevelAsset>(levelPath);
}

const Ref<LevelAsset>& SceneManager::Level() {
    return ResolveResource(level, levelPath);
}

void SceneManager::OnWake() {
    // Resolved before AddScene, because GetScene compares the stored `level`, which is still empty
    // when the scene names it only by path.
    Level();
    if (registry->loadedScene) return TakeApart();

    continuedChallengeMode = true;
    Cutscene::SetInCutScene(false);
    TutorialTrigger::showContols = true;
    TutorialTrigger::showJumpButtonButton = true;
    TutorialTrigger::showMoveLeftButton = true;
    TutorialTrigger::showMoveRightButton = true;
    TutorialTrigger::tutorialMode = false;

    // Set before the handler runs, so that code called from it already finds this root through
    // loadedScene().
    registry->loadedScene = this;
    AddScene(*this);
    CallHandler(*OnAddSceneHandler, *this);
    GetNode().SetActive(false);
}

// A part that is streamed into a running level brings a second hero and camera, which nobody needs.
void SceneManager::TakeApart() {
    SetEnabled(false);
    // Makes OnDestroy return at once. Otherwise taking a part away would call LeaveGame and
    // OnRemoveSceneHandler for a root that never entered the registry, while the level is still
    // running.
    destroyed = true;
    if (characterController) characterController->GetNode().SetActive(false);
    engine::DestroyNow(characterController);
    for (const auto& node : sharingObjects) engine::DestroyNow(node);
    for (const auto& component : sharingComponents) engine::DestroyNow(component);
    engine::Destroy(*this);
}

void SceneManager::OnDestroy() {
    if (destroyed) return;
    LeaveGame();
    CallHandler(*OnRemoveSceneHandler, *this);
    RemoveScene(*this);
    // UnloadScene may have cleared this already, and the next level's root may have taken the
    // place before this one is destroyed. Clearing it without the comparison would drop the new
    // level.
    if (registry->loadedScene == this) registry->loadedScene = {};
}

void SceneManager::registerCheckpoint(Checkpoint& checkpoint) {
    if (!checkpoints.Contains(checkpoint)) checkpoints.push_back(checkpoint);
}

void SceneManager::unregisterCheckpoint(Checkpoint& checkpoint) {
    checkpoints.Remove(checkpoint);
}

Ref<SceneManager> SceneManager::loadedScene() {
    return registry->loadedScene;
}

const std::string& SceneManager::lastLoadedSceneUID() {
    return registry->lastLoadedSceneUID;
}

void SceneManager::ResetLastLoadedScene() {
    registry->lastLoadedSceneUID.clear();
}

void SceneManager::AddPlayer(const Ref<RVKCharacterController>& hero) {
    // A hero that never woke did not take itself off the list.
    std::erase(registry->players, nullptr);
    if (hero && !registry->players.Contains(hero)) registry->players.push_back(hero);
}

void SceneManager::RemovePlayer(const Ref<RVKCharacterController>& hero) {
    if (!hero || registry->players.empty()) return;
    if (!hero->beingDestroyed) engine::Destroy(hero);
    // `hero` may refer to an element of this very list, as with `GetPlayers().front()`, and
    // removal shifts the elements. The copy keeps the value steady during the search.
    registry->players.Remove(Ref(hero));
}

void SceneManager::ClearAllPlayers() {
    // The list is emptied before the loop, so a RemovePlayer call made during a destroy finds it
    // empty and returns, instead of changing the list being walked.
    for (const auto& hero : std::exchange(registry->players, {})) {
        if (hero && !hero->beingDestroyed) engine::Destroy(hero->GetNode());
    }
}

Ref<RVKCharacterController> SceneManager::GetPlayer() {
    return registry->players.empty() ? nullptr : registry->players.front();
}

const engine::List<Ref<RVKCharacterController>>& SceneManager::GetPlayers() {
    return registry->players;
}

void SceneManager::AddScene(SceneManager& root) {
    registry->scenes.push_back(root);
}

void SceneManager::RemoveScene(SceneManager& root) {
    registry->scenes.Remove(root);
}

Ref<SceneManager> SceneManager::GetScene(const Ref<LevelAsset>& level) {
    std::erase(registry->scenes, nullptr);
    const auto root = std::ranges::find(registry->scenes, level, &SceneManager::level);
    return root == registry->scenes.end() ? nullptr : *root;
}

Ref<Checkpoint> SceneManager::GetCheckpoint(const Ref<CheckpointAsset>& checkpointAsset) {
    // Without the second check, an empty asset would match the first checkpoint that has none set.
    if (!loadedScene() || !checkpointAsset) return {};
    const auto& all = loadedScene()->checkpoints;
    const auto found = std::ranges::find(all, checkpointAsset, &Checkpoint::checkpointAsset);
    return found == all.end() ? nullptr : *found;
}

Ref<Checkpoint> SceneManager::respawnCheckpoint() {
    if (!loadedScene()) {
        Log::Error("Loaded Scene cannot be null!");
        return {};
    }
    const auto& all = loadedScene()->checkpoints;
    if (all.empty()) {
        Log::Error("No Checkpoint in scene!");
        return {};
    }
    // A requested checkpoint comes before all else, and if it is not in the scene the first
    // registered one is taken. BEGINNING is looked for only when nothing was requested.
    if (*respawnCheckpointAsset) {
        if (const Ref<Checkpoint> found = GetCheckpoint(*respawnCheckpointAsset)) return found;
        Log::Warning("Checkpoint not found, taking first");
        return all.front();
    }
    for (const Ref<Checkpoint>& checkpoint : all) {
        if (checkpoint->checkpointAsset && checkpoint->checkpointAsset->type == CheckpointType::BEGINNING)
            return checkpoint;
    }
    Log::Warning("No Checkpoint is set as beginning, taking first");
    return all.front();
}

engine::Request SceneManager::LoadSceneAsync(const Ref<LevelAsset>& level, const Ref<CheckpointAsset>& checkpoint) {
    if (level->levelSceneName.empty()) return {};
    // A checkpoint with part 2 opens `levelScenePartsName[2]`; one with -1, or no checkpoint at
    // all, opens the main scene. A part of 0 or more must be a valid index of that list.
    const std::string& scene =
        checkpoint && checkpoint->part >= 0 ? level->levelScenePartsName[checkpoint->part] : level->levelSceneName;
    respawnCheckpointAsset = checkpoint;
    UnloadScene();
    registry->lastLoadedSceneUID = level->guid;
    return engine::Scenes::LoadAsync(scene);
}

void SceneManager::LoadScene(const Ref<LevelAsset>& level, const Ref<CheckpointAsset>& checkpoint) {
    if (level->levelSceneName.empty()) return;
    respawnCheckpointAsset = checkpoint;
    UnloadScene();
    Log::Info("Load Scene: {}", level->levelSceneName);
    registry->lastLoadedSceneUID = level->guid;
    engine::Scenes::Load(level->levelSceneName);
}

engine::Request SceneManager::LoadNextSceneAsync() {
    // Must come before UnloadScene, which clears the loaded scene that FollowingLevel starts from.
    Ref<LevelAsset> next = FollowingLevel();
    if (!next) return {};
    if (!next->checkpoints.empty()) respawnCheckpointAsset = next->checkpoints.front();
    UnloadScene();
    if (next->hidden && !*SaveManager::debugMode) next = GameAsset::Instance()->mainMenu;

    const Ref<CheckpointAsset> checkpoint = *respawnCheckpointAsset;
    Log::Info("Load Scene Async: {}, CheckpointAsset: {}", next->levelSceneName, checkpoint ? checkpoint->Name() : "");
    registry->lastLoadedSceneUID = next->guid;
    return engine::Scenes::LoadAsync(next->levelSceneName);
}

void SceneManager::UnloadScene() {
    if (registry->scenes.empty()) return Log::Warning("No Scene was loaded, cannot unload!");
    UnloadScene(registry->scenes.back());
}

void SceneManager::UnloadScene(const Ref<SceneManager>& root) {
    if (!root) return Log::Warning("Unload Scene cannot be null!");
    Log::Info("Unload Scene: {}", root->Name());
    // Cleared here and not left to OnDestroy, because the unload is asynchronous. If it were still
    // set when the next level's root wakes, that root would take itself for a streamed part and
    // destroy its own hero.
    if (registry->loadedScene == root) registry->loadedScene = {};
    const LevelAsset& unloaded = *root->Level();
    // Two or more parts count as split, and then each part is unloaded by name. With one part or
    // none, the main scene is unloaded instead.
    if (unloaded.isLevelSplited()) {
        for (const std::string& part : unloaded.levelScenePartsName) engine::Scenes::UnloadAsync(part);
    } else {
        engine::Scenes::UnloadAsync(unloaded.levelSceneName);
    }
    engine::Assets::ReleaseUnused();
}

void SceneManager::UnloadScene(const Ref<LevelAsset>& level) {
    if (level->levelSceneName.empty()) return;
    // The registry decides whether the level is there: with no root registered for it, this warns
    // and unloads nothing.
    if (!GetScene(level)) return Log::Warning("Unload Scene: {}, scene not found!", level->levelSceneName);
    Log::Info("Unload Scene: {}", level->levelSceneName);
    engine::Scenes::UnloadAsync(level->levelSceneName);
    engine::Assets::ReleaseUnused();
}

}  // namespace Ruvek
