/*
 * Runs the boss as a state machine: `setState` does the work of entering a state, and `OnFrame`
 * decides when to leave it. The stone phase loops through waiting, making a stone, waiting and
 * launching, while animation callbacks fire at the meters and strike broken ones off `m_Sequence`.
 * When that list is empty the loop stops, and the scene's calls to `onCatch` and `startFight` lead
 * on to the jump and the fight. There the states trade places according to the hero's pushing, and
 * `OnPhysicsStep` moves the boss and the lava. Deadlines are absolute times compared with `Now()`.
 */
#include "scripting/setpieces/mars/mars_boss_fight.h"

#include <cmath>

#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"
#include "visuals/geometry/physics_2d_utils.h"
#include "visuals/surfaces/water_animator.h"

namespace Ruvek {

using engine::Clock::Now;
using State = MarsBossFight::BossFightStates;

RUVEK_REGISTER(MarsBossFight);

// `m_State` is exposed with `setState` as its setter, so writing it through the type also runs the
// entry actions.
void MarsBossFight::Describe(engine::Type<MarsBossFight>& type) {
    type.Field("m_BossAnimator", &MarsBossFight::m_BossAnimator)
        .Field("m_LeaverAnimator", &MarsBossFight::m_LeaverAnimator)
        .Field("m_LauncherAnimator", &MarsBossFight::m_LauncherAnimator)
        .Field("m_StoneAnimator", &MarsBossFight::m_StoneAnimator)
        .Field("m_MainAnimator", &MarsBossFight::m_MainAnimator)
        .Field("m_Meters", &MarsBossFight::m_Meters)
        .Field("m_StairsAnimator", &MarsBossFight::m_StairsAnimator)
        .Field("m_CageAnimator", &MarsBossFight::m_CageAnimator)
        .Field("m_StarsAnimator", &MarsBossFight::m_StarsAnimator)
        .Field("m_BossCagePushCheckerCollider", &MarsBossFight::m_BossCagePushCheckerCollider)
        .Field("m_MettersIndexSequence", &MarsBossFight::m_MettersIndexSequence)
        .Field("m_MainIdleMinTimeSec", &MarsBossFight::m_MainIdleMinTimeSec)
        .Field("m_MainIdleMaxTimeSec", &MarsBossFight::m_MainIdleMaxTimeSec)
        .Field("m_IdleAnimationsLength", &MarsBossFight::m_IdleAnimationsLength)
        .Field("m_WaitToCreateStoneTimeSec", &MarsBossFight::m_WaitToCreateStoneTimeSec)
        .Field("m_WaitToLaunchStoneTimeSec", &MarsBossFight::m_WaitToLaunchStoneTimeSec)
        .Field("m_Phase2Trigger", &MarsBossFight::m_Phase2Trigger)
        .Field("m_OriginalHolderObject", &MarsBossFight::m_OriginalHolderObject)
        .Field("m_CatchTrigger", &MarsBossFight::m_CatchTrigger)
        .Field("m_CageRigidbody", &MarsBossFight::m_CageRigidbody)
        .Field("m_BossRigidbody", &MarsBossFight::m_BossRigidbody)
        .Field("m_BossAnimatorGroundRootPosition", &MarsBossFight::m_BossAnimatorGroundRootPosition)
        .Field("m_BossAnimatorPlatformRootPosition", &MarsBossFight::m_BossAnimatorPlatformRootPosition)
        .Field("m_BreakTimeSec", &MarsBossFight::m_BreakTimeSec)
        .Field("m_PushTimeSec", &MarsBossFight::m_PushTimeSec)
        .Field("m_CharacterPushToStrBoostTimeSec", &MarsBossFight::m_CharacterPushToStrBoostTimeSec)
        .Field("m_BossFailXLimit", &MarsBossFight::m_BossFailXLimit)
        .Field("m_Lava", &MarsBossFight::m_Lava)
        .Field("m_DestroyControlCenterLavaYLevel", &MarsBossFight::m_DestroyControlCenterLavaYLevel)
        .Field("m_DestroyControlCenterLavaSpeed", &MarsBossFight::m_DestroyControlCenterLavaSpeed)
        .Field("m_FightLavaYLevel", &MarsBossFight::m_FightLavaYLevel)
        .Field("m_FightLavaSpeed", &MarsBossFight::m_FightLavaSpeed)
        .Field("m_EndLavaYLevel", &MarsBossFight::m_EndLavaYLevel)
        .Field("m_EndLavaSpeed", &MarsBossFight::m_EndLavaSpeed)
        .Field("m_EndTeleportTarget", &MarsBossFight::m_EndTeleportTarget)
        .Field("m_LaunchPlatformTransform", &MarsBossFight::m_LaunchPlatformTransform)
        .Field("onMeterBlocked", &MarsBossFight::onMeterBlocked)
        .Field("onFirstMeterDestroyed", &MarsBossFight::onFirstMeterDestroyed)
        .Field("onSecondMeterDestroyed", &MarsBossFight::onSecondMeterDestroyed)
        .Field("onThirdMeterDestroyed", &MarsBossFight::onThirdMeterDestroyed)
        .Field("onControlCenterDestroyed", &MarsBossFight::onControlCenterDestroyed)
        .Field("onBossStartPush", &MarsBossFight::onBossStartPush)
        .Field("onBossPushWake", &MarsBossFight::onBossPushWake)
        .Field("onBossStartBreak", &MarsBossFight::onBossStartBreak)
        .Property("m_State", &MarsBossFight::state, &MarsBossFight::setState)
        .Operation("setState", &MarsBossFight::setState)
        .Operation("startFight", &MarsBossFight::startFight)
        .Operation("onCatch", &MarsBossFight::onCatch)
        .Operation("phase2", &MarsBossFight::phase2)
        .Operation("createStoneCallback", &MarsBossFight::createStoneCallback)
        .Operation("restartStoneCallback", &MarsBossFight::restartStoneCallback)
        .Operation("launchCallback", &MarsBossFight::launchCallback)
        .Operation("brokeMeterCallback", &MarsBossFight::brokeMeterCallback)
        .Operation("compareIndex", &MarsBossFight::compareIndex)
        .Operation("bossFailLaunch", &MarsBossFight::bossFailLaunch)
        .Operation("launchEndCallback", &MarsBossFight::launchEndCallback)
        .Operation("endLavaLevel", &MarsBossFight::endLavaLevel)
        .Operation("teleportCharacter", &MarsBossFight::teleportCharacter)
        .Operation("bossPositionOnPlatform", &MarsBossFight::bossPositionOnPlatform)
        .Operation("bossPostionOnGround", &MarsBossFight::bossPostionOnGround)
        .Operation("resetIdle", &MarsBossFight::resetIdle);
}

void MarsBossFight::OnStart() {
    setState(State::WAIT_CREATE_STONE);
    const int draw = engine::Random::Integer(0, 1000);
    // Picks where in the sequence the first shot falls: with four entries a draw of 10 gives 10 %
    // 4 = 2. The empty case is split off because a remainder by zero is undefined.
    m_MetterIndex = m_MettersIndexSequence.empty() ? 0 : draw % m_MettersIndexSequence.Count();
    // A working copy, so that broken meters can be removed while the configured order stays whole.
    m_Sequence = m_MettersIndexSequence;
    m_BrokenMetersCount = 0;
}

void MarsBossFight::setState(BossFightStates state) {
    if (state == m_State) return;
    // Stored before the entry actions, so that handlers of the events raised below already see the
    // new state.
    m_State = state;
    // Pushing is counted afresh in each state. A hero who pushes across a change into `FIGHT_PUSH`
    // starts the boost time again, and `FIGHT_BREAK` notices a release only after seeing a push of
    // its own.
    m_WasCharacterPushing = false;
    switch (state) {
        case State::INIT: break;
        case State::WAIT_CREATE_STONE:
            resetIdle();
            m_WaitEndTime = Now() + m_WaitToCreateStoneTimeSec;
            break;
        case State::CREATE_STONE:
            m_LeaverAnimator->Fire("active");
            m_BossAnimator->Fire("leaver");
            // Lowers the flag that `brokeMeterCallback` raised, so the boss's failure lasts until
            // the next stone is begun.
            m_BossAnimator->SetFlag("fail", false);
            // Must be cleared on entry, or `AfterAnimation` would take the previous animation's
            // start for this one's and move on at once.
            m_WasAnimationStarted = false;
            break;
        case State::WAIT_LAUNCH_STONE:
            resetIdle();
            m_WaitEndTime = Now() + m_WaitToLaunchStoneTimeSec;
            break;
        case State::LAUNCH_STONE:
            m_LauncherAnimator->Fire("active");
            m_BossAnimator->Fire("launch");
            m_WasAnimationStarted = false;
            break;
        // `OnFrame` has no way out of this state. It lasts until `setState` is called from
        // elsewhere, as `onCatch` does.
        case State::CONTROL_CENTER_DESTROYED:
            m_StairsAnimator->Fire("show");
            m_Phase2Trigger->SetActive(true);
            SetLava(m_DestroyControlCenterLavaYLevel, m_DestroyControlCenterLavaSpeed);
            break;
        case State::JUMP:
            // The cage and stars animators sit on nodes that `phase2` switches on, so that call
            // belongs before this state.
            m_CageAnimator->Fire("jump");
            m_BossAnimator->Fire("jump");
            m_StarsAnimator->Fire("jump");
            SetLava(m_FightLavaYLevel, m_FightLavaSpeed);
            break;
        case State::FIGHT:
            // Both bodies are handed to physics here, so that pushing can move them.
            // `bossFailLaunch` later takes the cage back.
            m_CageRigidbody->masterRigidBody->SetKinematic(false);
            m_BossRigidbody->masterRigidBody->SetKinematic(false);
            m_BossAnimator->SetFlag("push", true);
            m_BossAnimator->SetFlag("break", false);
            onBossStartPush();
            break;
        case State::FIGHT_PUSH:
            m_BossAnimator->SetFlag("push", true);
            m_BossAnimator->SetFlag("break", false);
            SetBossMass(80);
            onBossStartPush();
            break;
        case State::FIGHT_BREAK:
            m_BossAnimator->SetFlag("push", false);
            m_BossAnimator->SetFlag("break", true);
            SetBossMass(60);
            m_WaitEndTime = Now() + m_BreakTimeSec;
            onBossStartBreak();
            break;
        case State::FIGHT_WIN:
            m_CageRigidbody->masterRigidBody->SetKinematic(false);
            // Kinematic again, so that contacts no longer push the beaten boss, while the cage
            // stays free to move.
            m_BossRigidbody->masterRigidBody->SetKinematic(true);
            m_BossAnimator->Fire("dead");
            break;
        case State::FIGHT_PUSH_LOW:
            m_BossAnimator->SetFlag("push", true);
            m_BossAnimator->SetFlag("break", false);
            SetBossMass(40);
            m_WaitEndTime = Now() + m_PushTimeSec;
            onBossPushWake();
            break;
    }
}

void MarsBossFight::OnFrame() {
    switch (m_State) {
        case State::WAIT_CREATE_STONE:
        case State::WAIT_LAUNCH_STONE:
            UpdateIdle();
            // Zero means that no deadline is set.
            if (m_WaitEndTime != 0 && m_WaitEndTime <= Now()) {
                m_WaitEndTime = 0;
                setState(m_State == State::WAIT_CREATE_STONE ? State::CREATE_STONE : State::LAUNCH_STONE);
            }
            break;
        case State::CREATE_STONE: AfterAnimation("LEAVER", State::WAIT_LAUNCH_STONE); break;
        case State::LAUNCH_STONE: AfterAnimation("LAUNCH", State::WAIT_CREATE_STONE); break;
        case State::FIGHT:
            // The boss walks towards the cage until the checker touches it, and the contest of
            // strength starts from there.
            if (Physics2DUtils::Overlaps(*m_BossCagePushCheckerCollider, *m_CageRigidbody->mainCollider2D)) {
                setState(State::FIGHT_PUSH);
            }
            break;
        case State::FIGHT_PUSH: {
            const bool pushing = CharacterPushing();
            if (!pushing) {
                m_CharacterPushTime = 0;
            } else if (!m_WasCharacterPushing) {
                // Set just on the frame when pushing begins, so the push must be unbroken. With a
                // boost time of 1, a push from 12.0 is due at 13.0, but letting go and pushing
                // again at 12.8 makes it 13.8.
                m_CharacterPushTime = Now() + m_CharacterPushToStrBoostTimeSec;
            }
            m_WasCharacterPushing = pushing;
            if (pushing && m_CharacterPushTime <= Now()) setState(State::FIGHT_PUSH_LOW);
            break;
        }
        case State::FIGHT_PUSH_LOW: {
            const bool pushing = CharacterPushing();
            m_WasCharacterPushing = pushing;
            // The deadline is tested before the release, so a hero who lets go just as time runs
            // out still gets the break.
            if (m_WaitEndTime <= Now()) {
                setState(State::FIGHT_BREAK);
            } else if (!pushing) {
                setState(State::FIGHT_PUSH);
            }
            break;
        }
        case State::FIGHT_BREAK: {
            const bool pushing = CharacterPushing();
            const bool released = !pushing && m_WasCharacterPushing;
            m_WasCharacterPushing = pushing;
            // The limit is tested in this state alone: a boss driven past it during
            // `FIGHT_PUSH_LOW` is beaten once the break begins. It also comes before the release,
            // so letting go beyond the limit still wins.
            if (m_BossRigidbody->GetNode().LocalPosition().x >= m_BossFailXLimit) {
                setState(State::FIGHT_WIN);
            } else if (released) {
                setState(State::FIGHT_PUSH);
            }
            break;
        }
        default: break;
    }
}

void MarsBossFight::UpdateIdle() {
    // Two timers, each off at zero, take turns: the main idle runs out and another idle starts,
    // then that one's length runs out and `resetIdle` returns to the main idle. They are looked at
    // only in the two waiting states.
    if (m_MainIdleEndTime != 0 && m_MainIdleEndTime <= Now()) {
        m_LastIdleIndex = engine::Random::Integer(1, m_IdleAnimationsLength.Count());
        m_BossAnimator->SetNumber("idleId", static_cast<float>(m_LastIdleIndex));
        m_AlternativeIdleEndTime = Now() + m_IdleAnimationsLength[m_LastIdleIndex];
        m_MainIdleEndTime = 0;
    } else if (m_AlternativeIdleEndTime != 0 && m_AlternativeIdleEndTime <= Now()) {
        m_AlternativeIdleEndTime = 0;
        resetIdle();
    }
}

void MarsBossFight::AfterAnimation(std::string_view animation, BossFightStates next) {
    // The name must match the animator's state exactly. If that state is never entered, the boss
    // stays in its current one.
    const bool playing = m_BossAnimator->CurrentState(0).name == animation;
    if (playing) {
        // A fired trigger may take some frames to reach its animation. Without this mark, the old
        // animation's name would look like the new one having ended.
        m_WasAnimationStarted = true;
    } else if (m_WasAnimationStarted) {
        setState(next);
    }
}

void MarsBossFight::OnPhysicsStep() {
    // Walks the boss towards negative x at one unit a second. `FIGHT_PUSH_LOW` is left out, so
    // there the boss gives no ground of its own accord and the hero's push meets no advance. This
    // stands before the lava code, whose early returns would otherwise stop the boss whenever the
    // lava rests.
    if (m_State == State::FIGHT || m_State == State::FIGHT_PUSH || m_State == State::FIGHT_BREAK) {
        m_BossRigidbody->SetPositionX(m_BossRigidbody->positionX() - engine::Clock::Delta());
    }
    // Needs `isnan`, because a NaN compares unequal even to itself.
    if (std::isnan(m_LavaSpeed)) return;
    engine::Node& lava = m_Lava->GetNode();
    engine::Vec3 place = lava.LocalPosition();
    // Lava only rises. A target at or below the present level puts it to rest where it is.
    if (m_NewLavaYPosition <= place.y) {
        m_LavaSpeed = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    // Capped at the target, so a long step can't overshoot, and the next step finds the level
    // reached and stops. At a speed of 0.0138, a rise of 0.138 takes ten seconds.
    place.y = std::min(m_NewLavaYPosition, place.y + m_LavaSpeed * engine::Clock::Delta());
    lava.SetLocalPosition(place);
}

// Replaces any rise still under way, from whatever height the lava has reached by then.
void MarsBossFight::SetLava(float level, float speed) {
    m_NewLavaYPosition = level;
    m_LavaSpeed = speed;
}

// Decides how hard the boss is to shove: 80 in `FIGHT_PUSH`, 60 in `FIGHT_BREAK` and 40 in
// `FIGHT_PUSH_LOW`. `FIGHT` itself leaves the mass as it was.
void MarsBossFight::SetBossMass(float mass) {
    m_BossRigidbody->masterRigidBody->mass = mass;
}

bool MarsBossFight::CharacterPushing() const {
    const auto hero = SceneManager::GetPlayer();
    // With no hero or no animation controller this is false, which the fight treats as not
    // pushing.
    return hero && hero->rvkAnimationController && hero->rvkAnimationController->isPushing();
}

// Prepares the scene for the jump without changing the state. The catch trigger is switched on
// here, and the jump itself waits for `onCatch`.
void MarsBossFight::phase2() {
    m_CageAnimator->GetNode().SetActive(true);
    m_StarsAnimator->GetNode().SetActive(true);
    m_OriginalHolderObject->SetActive(false);
    m_CatchTrigger->SetActive(true);
    m_BossAnimator->Fire("stone");
}

void MarsBossFight::createStoneCallback() {
    // Takes back a restart that is still pending, which could otherwise undo the stone just being
    // created.
    m_StoneAnimator->Unfire("restart");
    m_StoneAnimator->Fire("create");
}

void MarsBossFight::restartStoneCallback() {
    m_StoneAnimator->Fire("restart");
    for (const auto& meter : m_Meters) {
        meter->Fire("reset");
        // Clicks and launches left pending are withdrawn, so they can't go off after the reset.
        meter->Unfire("click");
        meter->Unfire("launch");
    }
}

void MarsBossFight::launchCallback() {
    m_MainAnimator->Fire("launch");
    // A launch that was under way when the last meter broke has nothing left to hit.
    if (m_Sequence.empty()) return;
    // The sequence holds indexes into `m_Meters`. With {2, 0, 1} and `m_MetterIndex` at 1, this
    // fires at meter 0, then at 1, and then wraps round to 2.
    m_Meters[m_Sequence[m_MetterIndex]]->Fire("launch");
    m_MetterIndex = (m_MetterIndex + 1) % m_Sequence.Count();
}

void MarsBossFight::brokeMeterCallback(int index) {
    // Has to be stored first, because `compareIndex` reads it during the erasing below.
    m_LastBrokenIndex = index;
    // Removes every entry for this meter, even when the sequence names it more than once.
    std::erase_if(m_Sequence, [this](int meter) { return compareIndex(meter); });
    // The list has shrunk, so the old position could lie past its end. After meter 0 breaks in {2,
    // 0, 1}, the next shot goes to 2.
    m_MetterIndex = 0;
    ++m_BrokenMetersCount;
    m_BossAnimator->SetFlag("fail", true);
    onMeterBlocked();
    // The count has already been raised, so at most one of these three events fires in a call.
    if (m_BrokenMetersCount == 3) onThirdMeterDestroyed();
    if (m_BrokenMetersCount == 2) onSecondMeterDestroyed();
    if (m_BrokenMetersCount == 1) onFirstMeterDestroyed();
    if (m_Sequence.empty()) {
        // Leaving the launch state here also ends the stone loop, since `AfterAnimation` is no
        // longer polled. The state changes before the event, so its listeners see the centre as
        // destroyed.
        setState(State::CONTROL_CENTER_DESTROYED);
        onControlCenterDestroyed();
    }
}

void MarsBossFight::bossFailLaunch() {
    m_LauncherAnimator->Fire("end");
    // Kinematic, so that the cage follows its new parent, the launch platform, and not the forces
    // on it.
    m_CageRigidbody->masterRigidBody->SetKinematic(true);
    m_CageRigidbody->GetNode().SetParent(m_LaunchPlatformTransform);
}

// Needs a player in the scene. The hero's parent is kept for `teleportCharacter`, so this has to
// run first.
void MarsBossFight::launchEndCallback() {
    const auto hero = SceneManager::GetPlayer();
    m_OriginalCharacterParent = hero->GetNode().Parent();
    hero->GetNode().SetParent(m_LaunchPlatformTransform);
    m_MainAnimator->Fire("end");
}

void MarsBossFight::endLavaLevel() {
    SetLava(m_EndLavaYLevel, m_EndLavaSpeed);
}

void MarsBossFight::teleportCharacter() {
    const auto hero = SceneManager::GetPlayer();
    // Off the platform before the teleport, so that its movement no longer carries the hero. The
    // exchange also empties the stored parent, which serves for one return.
    hero->GetNode().SetParent(std::exchange(m_OriginalCharacterParent, nullptr));
    hero->Teleport(m_EndTeleportTarget->Position2D());
    // Comes last, so that the camera updates from the hero's new position.
    CameraController::ForceUpdate();
}

void MarsBossFight::bossPositionOnPlatform() {
    m_BossAnimator->GetNode().SetLocalPosition(m_BossAnimatorPlatformRootPosition);
}

void MarsBossFight::bossPostionOnGround() {
    m_BossAnimator->GetNode().SetLocalPosition(m_BossAnimatorGroundRootPosition);
}

// Also runs on entering either waiting state, so another idle can't start until at least
// `m_MainIdleMinTimeSec` into the wait.
void MarsBossFight::resetIdle() {
    m_BossAnimator->SetNumber("idleId", 0);
    m_MainIdleEndTime = Now() + engine::Random::Between(m_MainIdleMinTimeSec, m_MainIdleMaxTimeSec);
}

}  // namespace Ruvek
