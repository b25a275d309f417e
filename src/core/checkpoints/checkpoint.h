#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/component.h"

namespace Ruvek {

class CheckpointAsset;
class RVKCharacterController;
class SceneManager;

/// A trigger that moves the respawn point forward, never back, and saves on the first visit.
class Checkpoint : public engine::Component, public engine::OverlapListener {
public:
    using CheckpointEvent = engine::Event<engine::Ref<Checkpoint>>;

    static void Describe(engine::Type<Checkpoint>& type);

    /// `checkpointAsset`, loaded from `checkpointAssetPath` if need be.
    const engine::Ref<CheckpointAsset>& GetCheckpointAsset();
    /// Whether the current slot holds it.
    bool visited() const { return wasVisited; }

    void OnWake() override;
    void OnDestroy() override;
    void OnOverlapBegin(engine::Collider& other) override;
    void OnOverlapEnd(engine::Collider& other) override;
    void CheckContent() override;

    engine::Ref<CheckpointAsset> checkpointAsset;
    std::string checkpointAssetPath;
    /// Without one, the hero is put on the ground below the checkpoint.
    engine::Ref<engine::Node> spawnPoint;

    CheckpointEvent onRespawn;
    /// On the first visit, and on waking when that was in an earlier play.
    CheckpointEvent onTrigger;
    /// On the first visit only.
    CheckpointEvent onUnlock;
    CheckpointEvent onEnter;

private:
    void Reach(RVKCharacterController& hero);
    void Track();

    engine::Ref<SceneManager> root;
    std::string levelGUID;
    std::string checkpointGUID;
    bool wasVisited = false;
    bool tracked = false;
    bool firstSpawned = false;
};

}  // namespace Ruvek
