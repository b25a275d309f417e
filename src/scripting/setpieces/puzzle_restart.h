#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class Checkpoint;
class CheckpointAsset;

/// Keeps a puzzle as an inactive template, and puts a fresh copy in its place at each respawn at one checkpoint.
class PuzzleRestart : public engine::Component {
public:
    static void Describe(engine::Type<PuzzleRestart>& type);

    void Restart();
    /// From now on respawns leave the puzzle alone.
    void Deactivate();
    void OnRespawn() { Restart(); }

    void OnWake() override;
    void CheckContent() override;

    engine::Ref<CheckpointAsset> checkpointAsset;
    std::string checkpointAssetPath;
    engine::Ref<engine::Node> resetTarget;
    engine::Ref<Checkpoint> checkpoint;
    /// The live copy.
    engine::Ref<engine::Node> instance;
};

}  // namespace Ruvek
