/*
 * Loads scenes by name in Replace mode, either on request through the LoadLevel operation or as
 * soon as a LoadLevelOnLoad component wakes.
 */
#include "core/flow/level_loaders.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/scenes.h"

namespace Ruvek {

RUVEK_REGISTER(LevelLoader);
RUVEK_REGISTER(LoadLevelOnLoad);
RUVEK_REGISTER(LevelInitializer);

void LevelLoader::Describe(engine::Type<LevelLoader>& type) {
    type.Operation("LoadLevel", &LevelLoader::LoadLevel);
}

void LevelLoader::LoadLevel(const std::string& name) {
    engine::Scenes::LoadAsync(name, engine::LoadMode::Replace);
}

void LoadLevelOnLoad::Describe(engine::Type<LoadLevelOnLoad>& type) {
    type.Field("level", &LoadLevelOnLoad::level);
}

void LoadLevelOnLoad::OnWake() {
    // The load is asynchronous, so OnWake does not wait for the new scene.
    engine::Scenes::LoadAsync(level, engine::LoadMode::Replace);
}

void LevelInitializer::OnWake() {
    engine::Log::Info("initing level");
}

}  // namespace Ruvek
