/*
 * Decides when a group of conditions is solved. A condition asks CheckCondition for leave to
 * complete, then calls CheckCompletion, which moves the order on, resets it or declares the group
 * complete. Both look only at the span from Reached, which in an ordered group ends at orderIndex,
 * the step that is due.
 */
#include "scripting/conditions/condition_checker.h"

#include "engine/base/log.h"
#include "engine/content/type.h"
#include "scripting/conditions/condition.h"

namespace Ruvek {

RUVEK_REGISTER(ConditionChecker);

void ConditionChecker::Describe(engine::Type<ConditionChecker>& type) {
    type.Field("findSlotsInChildrens", &ConditionChecker::findSlotsInChildrens)
        .Field("customConditions", &ConditionChecker::customConditions)
        .Field("orderDependent", &ConditionChecker::orderDependent)
        .Field("completed", &ConditionChecker::completed)
        .Field("onComplete", &ConditionChecker::onComplete)
        .Field("onUncomplete", &ConditionChecker::onUncomplete)
        .Field("onOrderProgress", &ConditionChecker::onOrderProgress)
        .Field("onOrderReset", &ConditionChecker::onOrderReset)
        .Operation("AddCondition", &ConditionChecker::AddCondition)
        .Operation("RemoveCondition", &ConditionChecker::RemoveCondition)
        .Operation("ClearConditions", &ConditionChecker::ClearConditions)
        .Operation("UpdateConditions", &ConditionChecker::UpdateConditions)
        .Operation("UncompleteAllConditions", &ConditionChecker::UncompleteAllConditions)
        .Operation("CheckCompletion", &ConditionChecker::CheckCompletion);
}

void ConditionChecker::OnWake() {
    if (findSlotsInChildrens)
        std::ranges::copy(GetNode().FindAllBelow<Condition>(), std::back_inserter(customConditions));
    for (const auto& condition : customConditions) AddCondition(condition);
    if (conditions.empty()) engine::Log::Warning("{}: The jigsaw is empty. Setup some slots.", Label());
}

void ConditionChecker::AddCondition(engine::Ref<Condition> condition) {
    if (!condition) return;
    condition->SetConditionChecker(this);
    conditions.push_back(condition);
}

void ConditionChecker::RemoveCondition(engine::Ref<Condition> condition) {
    // The link is cleared only if the condition was in this group, so one that belongs to another
    // checker keeps it.
    if (condition && conditions.Remove(condition)) condition->SetConditionChecker({});
}

void ConditionChecker::ClearConditions() {
    for (const auto& condition : std::exchange(conditions, {})) {
        if (condition) condition->SetConditionChecker({});
    }
}

void ConditionChecker::UpdateConditions() {
    for (const auto& condition : conditions) {
        if (condition) condition->SetConditionChecker(this);
    }
}

// Leaves the group's own completed flag alone; that is cleared, with its event, in
// CheckCompletion.
void ConditionChecker::UncompleteAllConditions() {
    orderIndex = 0;
    // By index, because a condition's listeners may change the group.
    for (int i = 0; i < conditions.Count(); ++i) {
        if (conditions[i] && conditions[i]->completed) conditions[i]->Uncomplete();
    }
}

std::span<const engine::Ref<Condition>> ConditionChecker::Reached() const {
    // With orderIndex at 1 and four conditions the span holds the first two. The minimum keeps it
    // within an empty group.
    return std::span(conditions)
        .first(orderDependent ? std::min(orderIndex + 1, conditions.Count()) : conditions.Count());
}

bool ConditionChecker::CheckCondition(Condition& condition) const {
    const auto reached = Reached();
    // In an ordered group a step that is already complete is refused as well, so repeating it
    // counts as a wrong step.
    return std::find(reached.begin(), reached.end(), &condition) != reached.end() &&
           !(orderDependent && condition.completed);
}

// In an ordered group of three, the first step raises progress of 1/3, the second 2/3, and the
// third completes the group. If the third is tried first, it is refused, the first is found
// incomplete and the order resets. A group with no conditions has nothing incomplete and counts as
// complete.
void ConditionChecker::CheckCompletion() {
    if (!IsLive()) return;
    if (std::ranges::any_of(Reached(), [](const auto& condition) { return condition && !condition->completed; })) {
        if (orderDependent) {
            UncompleteAllConditions();
            onOrderReset();
            // Cleared again because listeners of the events just raised may have completed a step
            // and moved it.
            orderIndex = 0;
        }
        // The exchange lets onUncomplete be raised once for each loss of completion, not at each
        // failed evaluation.
        if (std::exchange(completed, false)) onUncomplete();
    } else if (orderDependent && orderIndex + 1 < conditions.Count()) {
        onOrderProgress(static_cast<float>(++orderIndex) / static_cast<float>(conditions.Count()));
    } else {
        completed = true;
        onComplete();
    }
}

}  // namespace Ruvek
