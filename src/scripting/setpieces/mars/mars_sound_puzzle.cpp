/*
 * Turns four switches into a bark level, and runs the bear's idles and its shove through OnFrame.
 * bark only fires the machine's animation; the bear's reactions are separate calls. An attack goes
 * from bearAttack through the camera callback to bearProcessAttack, and pushCharacter then starts
 * the forced walk. In this class the player's input comes back only at the end of that walk.
 */
#include "scripting/setpieces/mars/mars_sound_puzzle.h"

#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"
#include "hero/camera/camera_controller.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {

using engine::Clock::Now;

RUVEK_REGISTER(MarsSoundPuzzle);

void MarsSoundPuzzle::Describe(engine::Type<MarsSoundPuzzle>& type) {
    type.Field("m_BearAnimator", &MarsSoundPuzzle::m_BearAnimator)
        .Field("m_MachineAnimator", &MarsSoundPuzzle::m_MachineAnimator)
        .Field("m_Buttons", &MarsSoundPuzzle::m_Buttons)
        .Field("m_BearPushTargetPosition", &MarsSoundPuzzle::m_BearPushTargetPosition)
        .Field("m_RoadBlocker", &MarsSoundPuzzle::m_RoadBlocker)
        .Field("m_SoundLevelAnimationTriggerName", &MarsSoundPuzzle::m_SoundLevelAnimationTriggerName)
        .Field("m_BearIdleMinTimeSec", &MarsSoundPuzzle::m_BearIdleMinTimeSec)
        .Field("m_BearIdleMaxTimeSec", &MarsSoundPuzzle::m_BearIdleMaxTimeSec)
        .Field("m_BearAnimationsLength", &MarsSoundPuzzle::m_BearAnimationsLength)
        .Field("m_PushCharacter", &MarsSoundPuzzle::m_PushCharacter)
        .Field("m_CurrentSettings", &MarsSoundPuzzle::m_CurrentSettings)
        .Operation("pushButton", &MarsSoundPuzzle::pushButton)
        .Operation("bark", &MarsSoundPuzzle::bark)
        .Operation("getSoundLevel", &MarsSoundPuzzle::getSoundLevel)
        .Operation("bearAttack", &MarsSoundPuzzle::bearAttack)
        .Operation("bearProcessAttack", &MarsSoundPuzzle::bearProcessAttack)
        .Operation("pushCharacter", &MarsSoundPuzzle::pushCharacter)
        .Operation("bearLaugh", &MarsSoundPuzzle::bearLaugh)
        .Operation("bearKill", &MarsSoundPuzzle::bearKill)
        .Operation("resetBearIdle", &MarsSoundPuzzle::resetBearIdle);
}

void MarsSoundPuzzle::OnFrame() {
    // Two deadlines take turns, and zero means not running. If the main idle's wait runs out at 24
    // and the chosen variant lasts 1.5, the second deadline is 25.5, after which resetBearIdle
    // returns to the main idle and draws a new wait.
    if (m_BearIdleEndTime != 0 && m_BearIdleEndTime <= Now()) {
        // Starts from 1 because entry 0 belongs to the main idle.
        m_LastBearIdleIndex = engine::Random::Integer(1, m_BearAnimationsLength.Count());
        m_BearAnimator->SetNumber("idleId", static_cast<float>(m_LastBearIdleIndex));
        m_AlternativeBearIdleEndTime = Now() + m_BearAnimationsLength[m_LastBearIdleIndex];
        m_BearIdleEndTime = 0;
    } else if (m_AlternativeBearIdleEndTime != 0 && m_AlternativeBearIdleEndTime <= Now()) {
        m_AlternativeBearIdleEndTime = 0;
        resetBearIdle();
    }

    if (!m_PushCharacter) return;
    const auto hero = SceneManager::GetPlayer();
    // The walk goes towards smaller x, so the target must lie to the left. A dog already at or
    // past it gets control back on the first frame without being moved.
    if (hero->GetNode().Position().x <= m_BearPushTargetPosition->Position().x) {
        m_PushCharacter = false;
        hero->EnablePlayerInput(true);
        CameraController::ShowCinematic(false, 0.5f);
    } else {
        hero->MoveHorizontal(-1);
    }
}

void MarsSoundPuzzle::pushButton(int index) {
    const bool setting = !m_CurrentSettings[index];
    m_CurrentSettings[index] = setting;
    // The flag is the opposite of the setting: a switch turned on has "open" false.
    m_Buttons[index]->SetFlag("open", !setting);
}

void MarsSoundPuzzle::bark() {
    // The level is used directly as an index, so the list needs five names, for levels 0 to 4.
    m_MachineAnimator->Fire(m_SoundLevelAnimationTriggerName[getSoundLevel()]);
}

// The order of the tests is the rule. Switch 2 or 0 holds the level at 1 whatever the others say;
// otherwise 1 and 3 together give 4, 1 alone 2, and 3 alone 3. With 0, 1 and 3 all on, the answer
// is 1, not 4.
int MarsSoundPuzzle::getSoundLevel() const {
    const auto& b = m_CurrentSettings;
    if (b[2]) return 1;
    if (b[0]) return 1;
    if (b[1] && b[3]) return 4;
    if (b[1]) return 2;
    if (b[3]) return 3;
    return 0;
}

void MarsSoundPuzzle::bearAttack() {
    const auto hero = SceneManager::GetPlayer();
    hero->EnablePlayerInput(false);
    hero->ResetVelocity();
    hero->ResetJump();
    // The callback comes later, so it holds a reference and tests it before use in case the puzzle
    // has gone by then.
    CameraController::ShowCinematic(true, 0.5f, [self = engine::Ref<MarsSoundPuzzle>(this)] {
        if (self) self->bearProcessAttack();
    });
}

void MarsSoundPuzzle::bearProcessAttack() {
    m_BearAnimator->Fire("attack");
}

void MarsSoundPuzzle::bearLaugh() {
    m_BearAnimator->Fire("laugh");
}

void MarsSoundPuzzle::bearKill() {
    m_BearAnimator->Fire("kill");
    m_RoadBlocker->SetActive(false);
}

void MarsSoundPuzzle::resetBearIdle() {
    m_BearAnimator->SetNumber("idleId", 0);
    m_BearIdleEndTime = Now() + engine::Random::Between(m_BearIdleMinTimeSec, m_BearIdleMaxTimeSec);
}

}  // namespace Ruvek
