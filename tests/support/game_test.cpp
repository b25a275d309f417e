/*
 * Adds the game's start-up to the engine fixture, with helpers to load a level and move the dog.
 */
#include "support/game_test.h"

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/startup/splash_screen_manager.h"
#include "engine/content/assets.h"
#include "hero/rvk_character_controller.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {

void GameTest::SetUp() {
    EngineTest::SetUp();
    Load("{name: Start-up, components: {SplashScreenManager: }}")->Get<SplashScreenManager>()->init();
}

void GameTest::BeginLoading(std::string_view level, std::string_view checkpoint) {
    // A checkpoint is loaded as "level#checkpoint"; an empty name passes null.
    const auto start =
        checkpoint.empty() ? nullptr : engine::Assets::Load<CheckpointAsset>(fmt::format("{}#{}", level, checkpoint));
    CanvasSwitcher::instance()->loadLevel(engine::Assets::Load<LevelAsset>(level), start);
}

void GameTest::Play(std::string_view level, std::string_view checkpoint) {
    // This reference turns false once the old scene is destroyed. Without that check the old
    // scene, whose first spawn may already be enabled, could end the wait at once.
    const auto previous = SceneManager::loadedScene();
    BeginLoading(level, checkpoint);
    ASSERT_TRUE(RunUntil([&] {
        return !previous && SceneManager::loadedScene() && SceneManager::loadedScene()->isFirstSpawnEnabled();
    }));
}

RVKCharacterController& GameTest::Dog() {
    // Needs a player, so a level has to be playing.
    return *SceneManager::GetPlayer();
}

void GameTest::Visit(engine::Vec2 place) {
    Dog().Teleport(place);
    RunFrames(4);
}

}  // namespace Ruvek
