/*
 * Streams the part scenes of a split level in and out at the request of triggers. A trigger passes
 * its part index to the controller, which turns it into a scene name through the level asset; an
 * index outside the list is ignored. The controller must have woken first when its level is given
 * only by path, because waking is what loads it.
 */
#include "core/flow/level_streaming.h"

#include "core/data/level_asset.h"
#include "core/data/resource_path.h"
#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"

namespace Ruvek {

RUVEK_REGISTER(LevelStreamingController);
RUVEK_REGISTER(LevelStreamingTrigger);
RUVEK_REGISTER(LevelStreamingUnloadTrigger);

void LevelStreamingController::Describe(engine::Type<LevelStreamingController>& type) {
    type.Field("m_LevelAsset", &LevelStreamingController::m_LevelAsset)
        .Field("levelAssetPath", &LevelStreamingController::levelAssetPath)
        .Operation("addPart", &LevelStreamingController::addPart)
        .Operation("removePart", &LevelStreamingController::removePart);
}

void LevelStreamingTrigger::Describe(engine::Type<LevelStreamingTrigger>& type) {
    type.Field("m_Controller", &LevelStreamingTrigger::m_Controller)
        .Field("m_PartId", &LevelStreamingTrigger::m_PartId)
        .Operation("stream", &LevelStreamingTrigger::stream);
}

void LevelStreamingUnloadTrigger::Describe(engine::Type<LevelStreamingUnloadTrigger>& type) {
    type.Field("m_Controller", &LevelStreamingUnloadTrigger::m_Controller)
        .Field("m_PartId", &LevelStreamingUnloadTrigger::m_PartId)
        .Operation("unload", &LevelStreamingUnloadTrigger::unload);
}

void LevelStreamingController::OnWake() {
    ResolveResource(m_LevelAsset, levelAssetPath);
}

void LevelStreamingController::CheckContent() {
    CheckResourcePath<LevelAsset>(levelAssetPath);
}

void LevelStreamingController::addPart(int id) {
    if (!m_LevelAsset->levelScenePartsName.HasIndex(id)) return;
    const std::string& part = m_LevelAsset->levelScenePartsName[id];
    // IsLoading matters as much as IsLoaded: a trigger touched twice while the part is still on
    // its way would otherwise load it twice.
    if (!engine::Scenes::IsLoaded(part) && !engine::Scenes::IsLoading(part)) engine::Scenes::LoadAsync(part);
}

void LevelStreamingController::removePart(int id) {
    if (!m_LevelAsset->levelScenePartsName.HasIndex(id)) return;
    SceneManager& root = *SceneManager::loadedScene();
    // The root and the objects it shares may live in the part that is about to go, and would go
    // with it, so they are moved before the unload starts. Entries that are already gone are empty
    // and skipped.
    for (const auto& shared : root.sharingObjects) {
        if (shared) shared->SetParent(GetNode());
    }
    root.GetNode().SetParent(GetNode());

    const std::string& part = m_LevelAsset->levelScenePartsName[id];
    if (!engine::Scenes::IsLoaded(part)) return;
    engine::Scenes::UnloadAsync(part);
    engine::Assets::ReleaseUnused();
}

}  // namespace Ruvek
