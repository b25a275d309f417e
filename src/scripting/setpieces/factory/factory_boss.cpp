/*
 * Drives a boss fight as a cycle of following and striking, with `activated`, `striking` and
 * `lives` as the shared state. OnFrame moves the hand and counts toward the next strike, while a
 * scheduled StrikeFinished ends the current one. Hits arrive through Hit for the boss and RuvekHit
 * for the player, and the last life leads to Deactivate and the retreat.
 */
#include "scripting/setpieces/factory/factory_boss.h"

#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/math/scalar.h"
#include "engine/physics/collider.h"
#include "engine/render/vector/picture_drawer.h"
#include "engine/scene/clock.h"
#include "hero/camera/behaviours/camera_shake_trigger.h"
#include "hero/death/kill_character.h"
#include "hero/rvk_character_controller.h"
#include "scripting/sequences/events_trigger.h"

namespace Ruvek {

RUVEK_REGISTER(FactoryBoss);

void FactoryBoss::Describe(engine::Type<FactoryBoss>& type) {
    type.Field("hand", &FactoryBoss::hand)
        .Field("startLives", &FactoryBoss::startLives)
        .Field("lives", &FactoryBoss::lives)
        .Field("healthBar", &FactoryBoss::healthBar)
        .Field("healthBarlives", &FactoryBoss::healthBarlives)
        .Field("electricRopes", &FactoryBoss::electricRopes)
        .Field("rvk", &FactoryBoss::rvk)
        .Field("cameraShakeTrigger", &FactoryBoss::cameraShakeTrigger)
        .Field("handAnimator", &FactoryBoss::handAnimator)
        .Field("electricEventTrigger", &FactoryBoss::electricEventTrigger)
        .Field("counter", &FactoryBoss::counter)
        .Field("striking", &FactoryBoss::striking)
        .Field("activated", &FactoryBoss::activated)
        .Field("onKilled", &FactoryBoss::onKilled)
        .Field("onHit", &FactoryBoss::onHit)
        .Field("onStrike", &FactoryBoss::onStrike)
        .Operation("Activate", &FactoryBoss::Activate)
        .Operation("Deactivate", &FactoryBoss::Deactivate)
        .Operation("Hit", &FactoryBoss::Hit)
        .Operation("RuvekHit", &FactoryBoss::RuvekHit)
        .Operation("StrikeFinished", &FactoryBoss::StrikeFinished)
        .Operation("Strike", &FactoryBoss::Strike)
        .Operation("TryRuvekKill", &FactoryBoss::TryRuvekKill);
}

void FactoryBoss::OnStart() {
    // Filled before the first frame, since an inactive boss without lives counts as beaten and
    // OnFrame would send the hand away.
    lives = startLives;
    rvk = SceneManager::GetPlayer();
    Deactivate();
}

void FactoryBoss::Activate() {
    if (lives <= 0) return;
    engine::Log::Info("Boss activated");
    activated = true;
    SwitchOffRopes();
    electricEventTrigger->Trigger();
    lives = startLives;
    for (const auto& pip : healthBarlives) pip->SetEnabled(true);
}

void FactoryBoss::Deactivate() {
    activated = false;
    electricEventTrigger->StopRoutines();
    SwitchOffRopes();
}

void FactoryBoss::SwitchOffRopes() {
    for (const auto& rope : electricRopes) rope->SetActive(false);
}

void FactoryBoss::OnFrame() {
    // The hand stays where it is during a strike, which gives the player time to step aside.
    if (activated && !striking && rvk) FollowTo(rvk->GetNode().Position().x);
    if (!activated && lives <= 0) FollowTo(kRetreatX);
    if (!activated) return;
    counter += engine::Clock::Delta();
    if (counter > kStrikeEvery) Strike();
}

void FactoryBoss::FollowTo(float x) {
    const engine::Vec3 place = hand->Position();
    // Covers a share of the remaining way: 4% in a frame of 0.02 seconds. The cap keeps a frame
    // longer than half a second from carrying the hand past its goal.
    const float share = std::min(1.0f, 2 * engine::Clock::Delta());
    hand->SetPosition(engine::Mix(place, engine::Vec3(x, place.y, place.z), share));
}

void FactoryBoss::Strike() {
    // Counting restarts when the strike begins, not when it ends, so of each five seconds 2.5 go
    // to the strike and 2.5 to following.
    counter = 0;
    striking = true;
    handAnimator->Fire("Strike");
    electricEventTrigger->isPaused = true;
    Schedule("StrikeFinished", kStrikeSeconds);
    onStrike();
}

void FactoryBoss::StrikeFinished() {
    electricEventTrigger->isPaused = false;
    striking = false;
}

void FactoryBoss::Hit(engine::Ref<engine::Collider> /*collider*/) {
    --lives;
    cameraShakeTrigger->ShakeCamera();
    // After the first of three hits `lives` is 2, so pips 0 and 1 stay on and pip 2 goes off.
    for (int i = 0; i < healthBarlives.Count(); ++i) healthBarlives[i]->SetEnabled(i < lives);
    if (lives <= 0) {
        // On the last hit the listeners run in the order `onKilled`, then `onHit`, with the boss
        // already inactive for the second.
        onKilled();
        Deactivate();
    }
    onHit();
}

void FactoryBoss::RuvekHit() {
    // Started by the name registered in Describe, so both must change together.
    StartRoutine("TryRuvekKill");
}

engine::Routine FactoryBoss::TryRuvekKill() {
    // A hit that beats the boss in this same frame spares the dog.
    co_await engine::EndOfFrame();
    if (lives <= 0) co_return;
    const auto hero = SceneManager::GetPlayer();
    if (hero) Get<KillCharacter>()->Kill(*hero);
}

}  // namespace Ruvek
