#pragma once

#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/animation/animator.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/walking_test.h"

/// The whole shipped dog in a small level: a floor from x = -50 to 5 with a wall at -3, and a checkpoint at the origin.
class DogTest : public WalkingTest {
protected:
    void SetUp() override {
        WalkingTest::SetUp();
        WriteFile("Resources/GameData.yaml", R"(
asset: GameAsset
defaultSkin: skins/ruvek
levels: [~, .#level]
uniqueSkins: [~, skins/prince]
contains:
  level: {asset: LevelAsset, guid: level, checkpoints: [.#start], skins: [skins/explorer, skins/winter]}
  start: {asset: CheckpointAsset, guid: start, type: BEGINNING, level: .#level})");
        Ruvek::SaveManager::Load();
    }

    /// Starts the level with these further nodes in it, and waits until the dog is up.
    void Play(std::string_view nodes = "") {
        Load(fmt::format(R"(
name: Level
components: {{SceneManager: {{level: Resources/GameData#level}}}}
children:
  - from: camera/rig
  - {{name: Floor, layer: Ground, position: [-22.5, -1], components: {{RectCollider: {{size: [55, 2]}}}}}}
  - {{name: Wall, layer: Ground, position: [-4, 1], components: {{RectCollider: {{size: [2, 2]}}}}}}
  - {{name: Start, components: {{Checkpoint: {{checkpointAsset: Resources/GameData#start}}}}}}
{})",
                         nodes));
        Ruvek::SceneManager::StartGame();
        hero = Ruvek::SceneManager::GetPlayer();
        dog = hero->rvkAnimationController;
        ASSERT_TRUE(Reaches("wake up"));
        ASSERT_TRUE(Reaches("idle"));
    }

    std::string_view State() const { return dog->animator->CurrentState().name; }
    [[nodiscard]] bool Reaches(std::string_view state, float seconds = 3) {
        return RunUntil([&] { return State() == state; }, seconds);
    }

    engine::Ref<Ruvek::RVKAnimationController> dog;
};
