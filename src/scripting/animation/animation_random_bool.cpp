/*
 * Alternates between two deadlines. ScheduleNext clears the flag and draws the time to set it;
 * OnFrame sets it once that has passed and stores the time to clear it, which leads back to
 * ScheduleNext.
 */
#include "scripting/animation/animation_random_bool.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(AnimationRandomBool);

void AnimationRandomBool::Describe(engine::Type<AnimationRandomBool>& type) {
    type.Field("m_BoolName", &AnimationRandomBool::m_BoolName)
        .Field("m_MinTimeToTrueSec", &AnimationRandomBool::m_MinTimeToTrueSec)
        .Field("m_MaxTimeToTrueSec", &AnimationRandomBool::m_MaxTimeToTrueSec)
        .Field("m_TrueDelaySec", &AnimationRandomBool::m_TrueDelaySec);
}

void AnimationRandomBool::ScheduleNext() {
    Get<engine::Animator>()->SetFlag(m_BoolName, false);
    // The wait counts from the moment the flag goes off: with limits 2 and 5, going off at 14 puts
    // the next start between 16 and 19.
    m_TimeToTrue = engine::Clock::Now() + engine::Random::Between(m_MinTimeToTrueSec, m_MaxTimeToTrueSec);
    m_TimeToFalse = 0;
}

void AnimationRandomBool::OnFrame() {
    const float now = engine::Clock::Now();
    if (m_TimeToFalse != 0) {
        if (now > m_TimeToFalse) ScheduleNext();
    } else if (now > m_TimeToTrue) {
        Get<engine::Animator>()->SetFlag(m_BoolName, true);
        // Even with a delay of 0 the flag stays on until a later frame, since one call either sets
        // or clears it.
        m_TimeToFalse = now + m_TrueDelaySec;
    }
}

}  // namespace Ruvek
