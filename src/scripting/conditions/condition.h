#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class ConditionChecker;

/// One step of a puzzle.
class Condition : public engine::Component {
public:
    static void Describe(engine::Type<Condition>& type);

    /// Asks to be completed, which the checker may refuse. The checker's events come before `onComplete`.
    virtual void Complete();
    virtual void Uncomplete();
    void SetConditionChecker(engine::Ref<ConditionChecker> checker) { conditionChecker = checker; }

    /// A request that comes sooner after the last one, in real seconds, is ignored.
    float minCompleteTime = 0;
    bool m_DisableCheckerCheckOnComplete = false;
    bool m_DisableCheckerCheckOnUncomplete = true;
    bool completed = false;
    engine::Ref<ConditionChecker> conditionChecker;

    engine::Event<> onComplete;
    engine::Event<> onUncomplete;
    /// When the checker refuses a step that was not complete.
    engine::Event<> onBlocked;

private:
    float lastCompleteTime = 0;
};

class ConditionToggle : public engine::Component {
public:
    static void Describe(engine::Type<ConditionToggle>& type);

    void Toggle() { condition->completed ? condition->Uncomplete() : condition->Complete(); }

    engine::Ref<Condition> condition;
};

}  // namespace Ruvek
