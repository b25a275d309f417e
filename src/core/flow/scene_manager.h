#pragma once

#include <functional>

#include "engine/content/request.h"
#include "engine/scene/component.h"

namespace Ruvek {

class Checkpoint;
class CheckpointAsset;
enum class DEATH_TYPE;
class LevelAsset;
class RVKCharacterController;
class RVKInput;

/// As a component, the root of a level's scene: it stays inactive until `StartGame`. As a class, the registry of the
/// running game, which loads levels and puts the hero into them.
class SceneManager : public engine::Component {
public:
    enum class GameType { STANDARD, CHALLENGE };

    using OnInputDelegate = engine::Event<engine::Ref<RVKCharacterController>, engine::Ref<RVKInput>>;
    using OnSpawnDelegate = engine::Event<engine::Ref<RVKCharacterController>, engine::Ref<Checkpoint>>;
    using AddSceneDelegate = std::function<void(SceneManager&)>;
    using RemoveSceneDelegate = std::function<void(SceneManager&)>;

    static void Describe(engine::Type<SceneManager>& type);

    inline static engine::Static<GameType> gameType;
    inline static engine::Static<bool> continuedChallengeMode{true};
    /// Where the hero spawns; empty for the level's beginning.
    inline static engine::Static<engine::Ref<CheckpointAsset>> respawnCheckpointAsset;

    inline static engine::Static<OnInputDelegate> OnInputEnabled;
    inline static engine::Static<OnInputDelegate> OnInputDisabled;
    /// Once for each start of a level, when the iris has opened.
    inline static engine::Static<OnSpawnDelegate> OnFirstSpawn;
    /// Called when a new root becomes the loaded scene, and when one is destroyed.
    inline static engine::Static<AddSceneDelegate> OnAddSceneHandler;
    inline static engine::Static<RemoveSceneDelegate> OnRemoveSceneHandler;

    // The registry.

    static engine::Ref<SceneManager> loadedScene();
    /// The GUID of the level loaded last, or empty.
    static const std::string& lastLoadedSceneUID();
    static void ResetLastLoadedScene();
    static bool inGame();
    static bool isChallenge() { return *gameType == GameType::CHALLENGE; }

    static void AddPlayer(const engine::Ref<RVKCharacterController>& hero);
    /// Also destroys the component, unless that is under way.
    static void RemovePlayer(const engine::Ref<RVKCharacterController>& hero);
    /// Also destroys their nodes.
    static void ClearAllPlayers();
    static engine::Ref<RVKCharacterController> GetPlayer();
    static const engine::List<engine::Ref<RVKCharacterController>>& GetPlayers();

    static void AddScene(SceneManager& root);
    static void RemoveScene(SceneManager& root);
    static engine::Ref<SceneManager> GetScene(const engine::Ref<LevelAsset>& level);

    /// Among the loaded scene's checkpoints.
    static engine::Ref<Checkpoint> GetCheckpoint(const engine::Ref<CheckpointAsset>& checkpointAsset);
    /// That of `respawnCheckpointAsset`, or else the first one.
    static engine::Ref<Checkpoint> respawnCheckpoint();

    // Loading. Each load first unloads the level before it. The request is empty when no load starts.

    static engine::Request LoadSceneAsync(const engine::Ref<LevelAsset>& level,
                                          const engine::Ref<CheckpointAsset>& checkpoint);
    /// Blocks, and always loads the level's main scene.
    static void LoadScene(const engine::Ref<LevelAsset>& level, const engine::Ref<CheckpointAsset>& checkpoint);
    /// After the last playable level comes the main menu's.
    static engine::Request LoadNextSceneAsync();
    static void UnloadScene();
    static void UnloadScene(const engine::Ref<SceneManager>& root);
    static void UnloadScene(const engine::Ref<LevelAsset>& level);

    // Spawning.

    /// Wakes the loaded level and spawns the hero behind an opening iris, with game time frozen.
    static void StartGame();
    /// The same iris, for a level that is already running.
    static void Spawn(const engine::Ref<RVKCharacterController>& hero);
    /// Starts the hero's death, whose animation ends in `RespawnImmediate`.
    static void Respawn(const engine::Ref<RVKCharacterController>& hero, DEATH_TYPE deathType);
    static void RespawnImmediate(const engine::Ref<RVKCharacterController>& hero);
    static void RespawnImmediate();
    static void RespawnAllCharacters();
    static void RestartChallenge();
    /// The dog does a backflip.
    static void PuzzleCompleted();
    /// Whether a spawn or a death is under way, which further ones have to let pass.
    static bool isSpawning();
    /// Whether a spawn holds game time frozen. Nobody else may freeze it then: the spawn will set it going again.
    static bool isSpawnHoldingTime();

    // One root.

    /// `level`, loaded from `levelPath` if need be.
    const engine::Ref<LevelAsset>& Level();
    bool isFirstSpawnEnabled() const { return firstSpawnEnabled; }
    void registerCheckpoint(Checkpoint& checkpoint);
    void unregisterCheckpoint(Checkpoint& checkpoint);

    void OnWake() override;
    void OnDestroy() override;
    void CheckContent() override;

    engine::Ref<LevelAsset> level;
    std::string levelPath;
    /// Without one, the hero is made from the resource "MainCharacter".
    engine::Ref<RVKCharacterController> characterController;
    /// What each part of a split level carries for itself, and loses when it joins a running level.
    engine::List<engine::Ref<engine::Node>> sharingObjects;
    engine::List<engine::Ref<engine::Component>> sharingComponents;
    bool debugGame = false;

private:
    static void RespawnInternal(const engine::Ref<RVKCharacterController>& hero);
    static engine::Routine StartGameRoutine();
    static engine::Routine SpawnRoutine(engine::Ref<RVKCharacterController> hero, bool firstSpawn);
    static void FreezeAndPlace(const engine::Ref<RVKCharacterController>& hero);
    static void OpenIris(const engine::Ref<RVKCharacterController>& hero, bool firstSpawn);
    static void LeaveGame();

    void TakeApart();

    engine::List<engine::Ref<Checkpoint>> checkpoints;
    bool destroyed = false;
    bool firstSpawnEnabled = false;
};

}  // namespace Ruvek
