/*
 * Turns a blow to the hero into one counted death and chooses how it ends. `Respawn` is the way in
 * for a kill: it turns repeated blows away, stops the body, counts the death and leaves the ending
 * in `DeathBehaviour::onDeathComplete`. In a challenge that ending opens the death screen,
 * elsewhere it is `ReturnToCheckpoint`. The ending is stored before the death is set going, so
 * that the right one is there when the death completes.
 */
#include "hero/death/kill_character.h"

#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/circle_collider.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/death/death_behaviour.h"
#include "hero/rvk_character_controller.h"
#include "hero/rvk_renderer.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievements_constants.h"
#include "services/analytics_manager.h"
#include "services/screenshot.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

using HeroRef = engine::Ref<RVKCharacterController>;

constexpr float kReopenSeconds = 0.5f;

struct DeathAchievement {
    int earlierDeaths;
    std::string_view id;
};
// Greatest first, because `KillStats` stops at the first row that the count reaches. A count of
// 150 misses 1000, matches 100 and does not get as far as 10.
constexpr DeathAchievement kDeathAchievements[] = {
    {1000, AchievementsConstants::REVENANT},
    {100, AchievementsConstants::RESSURECTIONROUTINE},
    {10, AchievementsConstants::RESSURECTED},
};

/// One life of one hero, from a respawn to the next.
struct Life {
    // A later respawn changes `lastRespawnTime`, so the same hero then makes an unequal `Life` and
    // can be killed again.
    explicit Life(RVKCharacterController* hero = nullptr) : hero(hero), began(hero ? hero->lastRespawnTime : 0) {}
    bool operator==(const Life&) const = default;

    HeroRef hero;
    float began;
};

/// The scene manager does not hear of deaths in a challenge, so they are marked here.
engine::Static<Life> lostInChallenge;

void EndChallenge(const HeroRef& hero, DEATH_TYPE type) {
    // The capture's callback brings us here, so the hero is checked once more.
    if (!hero) return;
    DeathBehaviour::onDeathComplete = [] { CanvasSwitcher::instance()->showScreen(CanvasSwitcher::DEATHSCREEN, true); };
    hero->rvkAnimationController->Die(type);
}

}  // namespace

RUVEK_REGISTER(KillCharacter);

void KillCharacter::Describe(engine::Type<KillCharacter>& type) {
    type.Field("type", &KillCharacter::type)
        .Operation("Kill", engine::Overload<engine::Ref<engine::Collider>>(&KillCharacter::Kill))
        .Operation("Respawn", &KillCharacter::Respawn)
        .Operation("KillStats", &KillCharacter::KillStats);
}

void KillCharacter::ReturnToCheckpoint(const HeroRef& hero) {
    if (!hero) return;
    SceneManager::RespawnImmediate(hero);
    hero->rvkRenderer->animationController->cinematic = false;
    CameraController::ForceUpdate();
    CameraController::ShowTransition(
        false, kReopenSeconds, hero->trigger->GetNode(),
        [hero] {
            if (hero) DeathBehaviour::GiveControlBack(*hero);
        },
        TransitionType::DEFAULT);
}

void KillCharacter::Kill(engine::Ref<engine::Collider> collider) {
    if (const HeroRef hero = collider ? collider->GetOnBody<RVKCharacterController>() : HeroRef()) Respawn(*hero);
}

void KillCharacter::Respawn(RVKCharacterController& hero) {
    // In a challenge the second test turns away further blows: until the next respawn the hero
    // still equals the stored life.
    if (SceneManager::isSpawning() || *lostInChallenge == Life(&hero)) return;
    // At the blow, not when the death scene starts some steps later: a press is still coming down.
    hero.rigidBody2D()->SetKinematic(true);
    KillStats();
    if (SceneManager::isChallenge()) {
        // Marked before the capture is asked for, so a blow that lands while it is pending is not
        // counted again.
        lostInChallenge = Life(&hero);
        // `type` is copied, so the callback does not need this component to be still there.
        Screenshot::Capture([hero = HeroRef(hero), type = type](const auto&) { EndChallenge(hero, type); });
    } else {
        DeathBehaviour::onDeathComplete = [hero = HeroRef(hero)] { ReturnToCheckpoint(hero); };
        SceneManager::Respawn(hero, type);
    }
}

void KillCharacter::KillStats() {
    AnalyticsManager::AddDeath();
    const int earlierDeaths = SaveManager::AddDeath();
    for (const DeathAchievement& achievement : kDeathAchievements) {
        if (earlierDeaths < achievement.earlierDeaths) continue;
        AchievementManager::ReportAchievement(achievement.id);
        return;
    }
}

}  // namespace Ruvek
