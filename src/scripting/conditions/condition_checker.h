#pragma once

#include <span>

#include "engine/scene/component.h"

namespace Ruvek {

class Condition;

/// Watches a group of conditions, to be completed in any order or in their own, where a wrong step starts all over.
class ConditionChecker : public engine::Component {
public:
    static void Describe(engine::Type<ConditionChecker>& type);

    void AddCondition(engine::Ref<Condition> condition);
    void RemoveCondition(engine::Ref<Condition> condition);
    void ClearConditions();
    /// Makes this the checker of every condition in the group again.
    void UpdateConditions();
    void UncompleteAllConditions();
    /// Whether this condition may complete now.
    bool CheckCondition(Condition& condition) const;
    /// Evaluates the group, if this component is live.
    void CheckCompletion();

    void OnWake() override;

    /// The conditions on and below this node join the group, after `customConditions`.
    bool findSlotsInChildrens = true;
    engine::List<engine::Ref<Condition>> customConditions;
    bool orderDependent = false;
    bool completed = false;

    /// Without an order, at every evaluation that finds the group complete.
    engine::Event<> onComplete;
    engine::Event<> onUncomplete;
    /// With the share of the steps done, for each but the last.
    engine::Event<float> onOrderProgress;
    engine::Event<> onOrderReset;

private:
    /// The conditions that count so far: all of them, or those up to the one that is due.
    std::span<const engine::Ref<Condition>> Reached() const;

    engine::List<engine::Ref<Condition>> conditions;
    int orderIndex = 0;
};

}  // namespace Ruvek
