/*
 * Checks how a group of three steps, a, b and c, tells of progress, completion and reset, in free
 * or fixed order. MakeGroup loads the group and hooks its events to words in the tally: + for a
 * completed step, - for an undone one, ! for a blocked one, a number for progress. Complete then
 * completes steps by letter and takes the words, so one string shows the order in which group and
 * steps speak.
 */
#include "scripting/conditions/condition.h"
#include "scripting/conditions/condition_checker.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class Conditions : public EngineTest {
protected:
    engine::Ref<ConditionChecker> MakeGroup(bool ordered) {
        std::string yaml =
            fmt::format("components: {{ConditionChecker: {{orderDependent: {}}}}}\nchildren:\n", ordered);
        for (const char* name : {"a", "b", "c"})
            yaml += fmt::format("  - {{name: {}, components: {{Condition: }}}}\n", name);
        const auto checker = Load(yaml)->Get<ConditionChecker>();

        const auto note = [](engine::Event<>& event, std::string word) {
            event.Listen(nullptr, [word] { Tally::Note(word); });
        };
        note(checker->onComplete, "done");
        note(checker->onUncomplete, "undone");
        note(checker->onOrderReset, "reset");
        checker->onOrderProgress.Listen(nullptr, [](float share) { Tally::Note(fmt::format("{:.2f}", share)); });
        for (const auto& step : engine::Scenes::FindAll<Condition>()) {
            note(step->onComplete, "+" + step->Name());
            note(step->onUncomplete, "-" + step->Name());
            note(step->onBlocked, "!" + step->Name());
        }
        return checker;
    }

    static std::string Complete(std::string_view names) {
        for (const char& name : names) On<Condition>({&name, 1})->Complete();
        return Tally::Take();
    }
};

TEST_F(Conditions, AnUnorderedGroupReportsEveryTimeItIsFoundComplete) {
    const auto checker = MakeGroup(false);
    EXPECT_EQ(Complete("cabb"), "+c +a done +b done +b");
    On<Condition>("a")->Uncomplete();
    // The group doesn't look again when a step is undone, so it still counts as complete here and
    // tells undone on the next b.
    EXPECT_TRUE(checker->completed);
    EXPECT_EQ(Complete("b"), "-a undone +b");
    engine::DestroyNow(NodeNamed("a"));
    EXPECT_EQ(Complete("b"), "done +b");
}

TEST_F(Conditions, AStepOutOfTurnOrRepeatedStartsAnOrderedGroupOver) {
    MakeGroup(true);
    EXPECT_EQ(Complete("ac"), "0.33 +a !c -a reset");
    EXPECT_EQ(Complete("aa"), "0.33 +a -a reset");
    // The last step brings done in place of a share of 1.00.
    EXPECT_EQ(Complete("abc"), "0.33 +a 0.67 +b done +c");
}

TEST_F(Conditions, TheDebounceRunsOnRealTime) {
    MakeGroup(false);
    On<Condition>("a")->minCompleteTime = 0.5f;
    engine::Clock::SetScale(0);
    RunSeconds(0.6f);
    // Game time stands still, so the 0.5 s between completions can only pass in real time; the
    // second a comes too soon.
    EXPECT_EQ(Complete("aa"), "+a");
    RunSeconds(0.6f);
    EXPECT_EQ(Complete("a"), "+a");
}

}  // namespace
}  // namespace Ruvek
