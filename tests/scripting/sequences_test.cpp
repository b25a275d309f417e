/*
 * Checks step sequences, a timer and a timeout by running simulated time and reading the words
 * they leave in Tally. Each Take empties the record, so every check sees only what fired since the
 * one before.
 */
#include "engine/scene/clock.h"
#include "scripting/sequences/events_trigger.h"
#include "scripting/sequences/time_out.h"
#include "scripting/sequences/timer.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using Sequences = EngineTest;

// Due times from the start are a at 1 s, b right behind it and c 2 s later. The empty entry must
// be passed over.
constexpr auto kThreeSteps = R"(
components:
  EventsTrigger:
    events:
      - {delay: 1, onTrigger: {call: Tally.Note, with: a}}
      - ~
      - {onTrigger: {call: Tally.Note, with: b}}
      - {delay: 2, onTrigger: {call: Tally.Note, with: c}}
)";

TEST_F(Sequences, StepsFireInOrderAfterTheirWaitsAndARestartBeginsAtTheTop) {
    const auto sequence = Load(kThreeSteps)->Get<EventsTrigger>();
    sequence->Trigger();
    RunSeconds(0.9f);
    EXPECT_EQ(Tally::Take(), "");
    RunSeconds(0.3f);
    EXPECT_EQ(Tally::Take(), "a b");
    // The restart comes at 1.2 s with c still waiting. Had the old run survived, a second c would
    // appear in the next four seconds.
    sequence->Trigger();
    RunSeconds(4);
    EXPECT_EQ(Tally::Take(), "a b c");
}

TEST_F(Sequences, APauseHoldsAStepWithoutLengtheningItsWait) {
    const auto sequence = Load(kThreeSteps)->Get<EventsTrigger>();
    sequence->Trigger();
    sequence->Pause(true);
    RunSeconds(2);
    EXPECT_EQ(Tally::Take(), "");
    sequence->Pause(false);
    RunFrames();
    EXPECT_EQ(Tally::Take(), "a");
}

TEST_F(Sequences, ALoopFiresOneStepAFrameAndSurvivesHavingOnlyEmptyEntries) {
    // The first sequence has nothing to fire, so its loop must still give up the frame or the run
    // would hang.
    Load(R"(
- components: {EventsTrigger: {triggerOnAwake: true, loop: true, events: [~, ~]}}
- components: {EventsTrigger: {triggerOnAwake: true, loop: true, events: [{onTrigger: {call: Tally.Note, with: x}}]}}
)");
    RunFrames(3);
    EXPECT_EQ(Tally::Take(), "x x x");
}

TEST_F(Sequences, FrozenGameTimeHoldsATimerButNotATimeOut) {
    Load("components: {Timer: {onComplete: {call: Tally.Note, with: timer}}}")->Get<Timer>()->startTimer();
    const auto timeOut = TimeOut::SetTimeOut([] { Tally::Note("timeout"); }, 1);
    engine::Clock::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Tally::Take(), "timeout");
    // The reference reads as empty once the timeout has fired.
    EXPECT_FALSE(timeOut);
    engine::Clock::SetScale(1);
    RunSeconds(3);
    EXPECT_EQ(Tally::Take(), "timer");
}

}  // namespace
}  // namespace Ruvek
