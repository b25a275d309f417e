/*
 * Rebuilds a puzzle by destroying the current copy and cloning a switched-off template. OnWake
 * looks up the checkpoint, subscribes to its respawn event and makes the first copy; each later
 * respawn runs Restart again. Deactivate ends the subscription but leaves the present copy
 * standing, and a direct call to Restart still works after it.
 */
#include "scripting/setpieces/puzzle_restart.h"

#include "core/checkpoints/checkpoint.h"
#include "core/data/level_records.h"
#include "core/data/resource_path.h"
#include "core/flow/scene_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"

namespace Ruvek {

RUVEK_REGISTER(PuzzleRestart);

void PuzzleRestart::Describe(engine::Type<PuzzleRestart>& type) {
    type.Field("checkpointAsset", &PuzzleRestart::checkpointAsset)
        .Field("checkpointAssetPath", &PuzzleRestart::checkpointAssetPath)
        .Field("resetTarget", &PuzzleRestart::resetTarget)
        .Field("checkpoint", &PuzzleRestart::checkpoint)
        .Field("instance", &PuzzleRestart::instance)
        .Operation("Restart", &PuzzleRestart::Restart)
        .Operation("Deactivate", &PuzzleRestart::Deactivate)
        .Operation("OnRespawn", &PuzzleRestart::OnRespawn);
}

void PuzzleRestart::CheckContent() {
    CheckResourcePath<CheckpointAsset>(checkpointAssetPath);
}

void PuzzleRestart::OnWake() {
    checkpoint = SceneManager::GetCheckpoint(ResolveResource(checkpointAsset, checkpointAssetPath));
    // Without a checkpoint the first copy is still made below, but no respawn will replace it.
    if (checkpoint) checkpoint->onRespawn.Listen(this, &PuzzleRestart::OnRespawn);
    Restart();
}

void PuzzleRestart::Restart() {
    if (!resetTarget) return;
    // Inside its own template it would wake in each copy, and copy again without end.
    if (GetNode().IsInside(*resetTarget)) return engine::Log::Error("You cannot instantiate your self!!!");
    // On the first run there is no copy yet, and `instance` is empty.
    engine::Destroy(instance);
    resetTarget->SetActive(false);
    instance = engine::Clone(resetTarget, {.parent = resetTarget->Parent()});
    // The template is switched off before it is cloned, so the copy starts off too and has to be
    // switched on.
    instance->SetActive(true);
}

void PuzzleRestart::Deactivate() {
    if (checkpoint) checkpoint->onRespawn.Forget(this);
}

}  // namespace Ruvek
