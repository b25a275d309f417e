/*
 * Holds the state of one puzzle step and settles requests to complete it with the step's checker,
 * if it has one. The checker first says whether the step may complete, then evaluates the group
 * once the flag has changed.
 */
#include "scripting/conditions/condition.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "scripting/conditions/condition_checker.h"

namespace Ruvek {

RUVEK_REGISTER(Condition);
RUVEK_REGISTER(ConditionToggle);

void Condition::Describe(engine::Type<Condition>& type) {
    type.Field("minCompleteTime", &Condition::minCompleteTime)
        .Field("m_DisableCheckerCheckOnComplete", &Condition::m_DisableCheckerCheckOnComplete)
        .Field("m_DisableCheckerCheckOnUncomplete", &Condition::m_DisableCheckerCheckOnUncomplete)
        .Field("completed", &Condition::completed)
        .Field("onComplete", &Condition::onComplete)
        .Field("onUncomplete", &Condition::onUncomplete)
        .Field("onBlocked", &Condition::onBlocked)
        .Operation("Complete", &Condition::Complete)
        .Operation("Uncomplete", &Condition::Uncomplete);
}

void ConditionToggle::Describe(engine::Type<ConditionToggle>& type) {
    type.Field("condition", &ConditionToggle::condition).Operation("Toggle", &ConditionToggle::Toggle);
}

void Condition::Complete() {
    if (engine::Clock::RealNow() - lastCompleteTime < minCompleteTime) return;
    // Refused requests restart the interval too, but ignored ones do not. With a minimum of 2,
    // requests at 10, 11 and 12.5 seconds let the first and the last through.
    lastCompleteTime = engine::Clock::RealNow();

    if (!conditionChecker || conditionChecker->CheckCondition(*this)) {
        // Set before the group is evaluated, since the checker reads this flag.
        completed = true;
        if (conditionChecker && !m_DisableCheckerCheckOnComplete) conditionChecker->CheckCompletion();
        return onComplete();
    }
    // The old flag picks the event, so it must be cleared afterwards. The evaluation that follows
    // ignores m_DisableCheckerCheckOnComplete, and this is what makes an ordered group start over
    // after a wrong step.
    completed ? onUncomplete() : onBlocked();
    completed = false;
    conditionChecker->CheckCompletion();
}

// Raises its event even if the step was not complete, and leaves the interval of Complete alone.
void Condition::Uncomplete() {
    completed = false;
    onUncomplete();
    if (conditionChecker && !m_DisableCheckerCheckOnUncomplete) conditionChecker->CheckCompletion();
}

}  // namespace Ruvek
