/*
 * Puts the hero into a level, at a checkpoint and behind an opening iris, and brings it back after
 * a death. StartGame queues StartGameRoutine, which readies the hero and hands it to SpawnRoutine;
 * Spawn does the placing at once in a running level. Both paths go through FreezeAndPlace, which
 * stops game time, and then OpenIris, whose callback sets it going again. They share one static
 * State, whose flag makes Spawn and Respawn return early and whose counter tells an old iris from
 * the latest.
 */
#include "core/checkpoints/checkpoint.h"
#include "core/data/game_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "core/utils/coroutiner.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scenes.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/black_cam.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"
#include "scripting/tutorials/tutorial_trigger.h"
#include "services/analytics_manager.h"
#include "ui/screens/canvas_switcher.h"
#include "ui/screens/screen_control.h"

namespace Ruvek {
namespace {

using engine::Ref;

constexpr float kOpeningSeconds = 0.5f;
constexpr float kClosingSeconds = 1;
constexpr float kGroundRayLift = 0.25f;
constexpr float kGroundRayLength = 5;

struct State {
    bool inGame = false;
    // Raised by a spawn until its iris has opened, and by a death until RespawnInternal.
    bool spawning = false;
    /// The time scale to go back to, while a spawn holds time frozen.
    std::optional<float> heldTimeScale;
    int latestSpawn = 0;
};
engine::Static<State> state;

// Does no harm when called twice: the held scale is dropped after use, so a second call cannot put
// an old scale over a newer one.
void EndSpawn() {
    if (state->heldTimeScale) engine::Clock::SetScale(*state->heldTimeScale);
    state->heldTimeScale.reset();
    state->spawning = false;
}

/// Travels with the iris's callback, so that a spawn whose iris is cut off does not leave the game frozen.
struct SpawnInProgress {
    ~SpawnInProgress() {
        // The number keeps an older iris from ending a newer spawn. The held scale is gone once
        // the callback has run, so a death begun since then keeps its `spawning` flag.
        if (number == state->latestSpawn && state->heldTimeScale) EndSpawn();
    }

    // Taken at construction, so the object must be made after FreezeAndPlace has raised the
    // counter.
    int number = state->latestSpawn;
};

// A spawn point set by hand wins. Otherwise a ray starts 0.25 above the checkpoint and runs 5
// down, so it finds ground as far as 4.75 below; without a hit the checkpoint's own position
// serves.
engine::Vec2 SpawnPosition(const Checkpoint& checkpoint, engine::LayerMask ground) {
    if (checkpoint.spawnPoint) return checkpoint.spawnPoint->Position2D();
    const engine::Vec2 position = checkpoint.GetNode().Position2D();
    const engine::Hit hit =
        engine::Physics::CastRay(position + engine::Vec2(0, kGroundRayLift), {0, -1}, kGroundRayLength, ground);
    return hit ? hit.point : position;
}

void EnableCamera(bool on) {
    if (const auto rig = CameraController::instance()) rig->camera()->SetEnabled(on);
}

void SnapCamera() {
    if (const auto rig = CameraController::instance()) rig->ForceUpdate();
}

}  // namespace

bool SceneManager::inGame() {
    return state->inGame;
}
bool SceneManager::isSpawning() {
    return state->spawning;
}
// Not the same as isSpawning: a death raises that flag but leaves time running.
bool SceneManager::isSpawnHoldingTime() {
    return state->heldTimeScale.has_value();
}

void SceneManager::LeaveGame() {
    state->inGame = false;
    EndSpawn();
}

void SceneManager::StartGame() {
    AnalyticsManager::WriteCheckpointTime();
    if (!loadedScene()) return engine::Log::Warning("Cannot start game before scene was properly loaded!");
    Coroutiner::Add(StartGameRoutine());
}

engine::Routine SceneManager::StartGameRoutine() {
    state->inGame = true;
    if (state->spawning) co_await engine::NextFrame();
    AnalyticsManager::ClearDeaths();
    AnalyticsManager::WriteCheckpointTime();
    state->spawning = true;
    EnableCamera(false);

    const Ref<engine::Node> root = loadedScene()->GetNode();
    Ref<RVKCharacterController> hero = loadedScene()->characterController;
    if (!hero) {
        hero = engine::Clone(engine::Resources::Load<RVKCharacterController>("MainCharacter"));
        hero->GetNode().SetParent(root);
    }
    AddPlayer(hero);
    // Inactive before the root wakes, so that the hero does not start with the level before
    // SpawnRoutine has placed it.
    hero->GetNode().SetActive(false);
    hero->InitCharacter();
    root->SetActive(true);
    Coroutiner::Add(SpawnRoutine(hero, true));
}

// The hero is taken by value because the routine outlives its caller, whose reference could dangle
// after the first wait.
engine::Routine SceneManager::SpawnRoutine(Ref<RVKCharacterController> hero, bool firstSpawn) {
    // The level may be unloaded during either wait.
    co_await engine::EndOfFrame();
    if (!hero) co_return;
    FreezeAndPlace(hero);
    hero->GetNode().SetActive(true);
    SnapCamera();

    co_await engine::EndOfFrame();
    if (!hero) co_return;
    EnableCamera(true);
    OpenIris(hero, firstSpawn);
    hero->rvkAnimationController->WakeUp();
}

void SceneManager::Spawn(const Ref<RVKCharacterController>& hero) {
    if (state->spawning) return;
    // Gets only the warning there; time is not frozen, since no iris would follow to release it.
    if (!hero) return RespawnInternal(hero);
    FreezeAndPlace(hero);
    SnapCamera();
    OpenIris(hero, false);
}

void SceneManager::FreezeAndPlace(const Ref<RVKCharacterController>& hero) {
    ++state->latestSpawn;
    // A spawn that cuts into another keeps the first scale. With 1 held, the clock already reads
    // 0, and holding that instead would leave the game frozen after EndSpawn.
    if (!state->heldTimeScale) state->heldTimeScale = engine::Clock::Scale();
    engine::Clock::SetScale(0);
    RespawnInternal(hero);
    // Has to follow RespawnInternal, which lowers the flag.
    state->spawning = true;
}

void SceneManager::OpenIris(const Ref<RVKCharacterController>& hero, bool firstSpawn) {
    // Shared because the callback may be copied: only the last copy to go runs the destructor,
    // where a plain member would end the spawn with the first.
    const auto onOpen = [hero, firstSpawn, spawn = std::make_shared<SpawnInProgress>()] {
        if (spawn->number == state->latestSpawn) EndSpawn();
        if (!firstSpawn || !loadedScene()) return;
        if (!OnFirstSpawn->IsEmpty()) (*OnFirstSpawn)(hero, respawnCheckpoint());
        loadedScene()->firstSpawnEnabled = true;
    };
    const auto rig = CameraController::instance();
    if (!rig) return onOpen();
    rig->ShowTransition(false, kOpeningSeconds, hero->trigger->GetNode(), onOpen, TransitionType::DEFAULT);
}

// Triggers stay off during the teleport and come back on at the new place. The checkpoint's own
// handlers run last, on a hero that is fully reset.
void SceneManager::RespawnInternal(const Ref<RVKCharacterController>& hero) {
    state->spawning = false;
    if (!hero) return engine::Log::Warning("Character is null! Cannot respawn!");
    hero->DisableAllTriggers();
    hero->ResetJump();
    hero->ResetVelocity();
    hero->ResetRotation();

    const Ref<Checkpoint> checkpoint = respawnCheckpoint();
    if (!checkpoint) return;
    hero->Teleport(SpawnPosition(*checkpoint, hero->platformMask));
    hero->RespawnTime();
    hero->rvkAnimationController->WakeUp();
    hero->EnableAllTriggers();
    checkpoint->onRespawn(checkpoint);
}

// Moves nothing, only sets the animation's flags. While one death is under way a second returns
// early, so the first death type stands.
void SceneManager::Respawn(const Ref<RVKCharacterController>& hero, DEATH_TYPE deathType) {
    if (state->spawning) return;
    RVKAnimationController& animation = *hero->rvkAnimationController;
    state->spawning = true;
    animation.die = true;
    animation.cinematic = true;
    animation.deathType = deathType;
}

void SceneManager::RespawnImmediate(const Ref<RVKCharacterController>& hero) {
    RespawnInternal(hero);
}

void SceneManager::RespawnImmediate() {
    RespawnInternal(GetPlayer());
}

void SceneManager::RespawnAllCharacters() {
    if (state->spawning) return;
    for (const auto& hero : engine::Scenes::FindAll<RVKCharacterController>()) RespawnInternal(hero);
}

// Takes control and pausing away while the iris closes for a second; the first level is loaded
// only from the callback, once the screen is covered.
void SceneManager::RestartChallenge() {
    SaveManager::Save();
    ScreenControl::CanPauseGame = false;
    RVKCharacterController& hero = *GetPlayer();
    hero.EnablePlayerInput(false);
    TutorialTrigger::ShowControls(false);
    hero.rvkAnimationController->cinematic = true;

    const auto onClosed = [] {
        ScreenControl::CanPauseGame = true;
        BlackCam::SetVisible(true);
        CanvasSwitcher::instance()->loadLevel(GameAsset::Instance()->levels.front(), {});
    };
    CameraController::instance()->ShowTransition(true, kClosingSeconds, hero.GetNode(), onClosed,
                                                 TransitionType::DEFAULT);
}

void SceneManager::PuzzleCompleted() {
    if (const auto hero = GetPlayer()) hero->rvkAnimationController->Idle(IDLE_TYPE::BACKFLIP);
}

}  // namespace Ruvek
