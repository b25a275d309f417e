/*
 * Tests a tapping puzzle whose signals and taps follow the same rhythm, here three beats one
 * second apart. The marker blinks the rhythm in a loop, while taps are timed from the first tap
 * and may be 0.1 s off their beat. Time advances in steps of 0.01 s so that the tests can land
 * close to the edges of those windows.
 */
#include "scripting/setpieces/ocean/rhythmic_puzzle.h"
#include "engine/physics/collider.h"
#include "engine/ui/events/pointer.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class Rhythm : public EngineTest {
protected:
    // Must stay well below the 0.1 s tolerance, or a tap could not be placed reliably inside or
    // outside a window.
    static constexpr float kStep = 0.01f;

    void SetUp() override {
        EngineTest::SetUp();
        puzzle = Load(R"(
- components:
    CircleCollider: {trigger: true}
    RhythmicPuzzle:
      signalMarker: ../Marker
      signalGaps: [1, 1]
      onPressed: {call: Tally.Note, with: tap}
      onFailed: {call: Tally.Note, with: failed}
      onComplete: {call: Tally.Note, with: solved}
- name: Marker
)")
                     ->Get<RhythmicPuzzle>();
    }

    /// Waits, then taps.
    void TapAfter(float seconds) {
        RunSeconds(seconds, kStep);
        puzzle->OnPointerDown(finger);
    }

    engine::Ref<RhythmicPuzzle> puzzle;
    const engine::Pointer finger{0};
};

TEST_F(Rhythm, TheSignalsRepeatTheRhythmAfterTheirPause) {
    std::vector<float> onsets;
    bool shown = false;
    for (int tick = 0; tick < 500; ++tick) {
        // Records only the change from hidden to shown, so a marker that stays lit over many ticks
        // counts once. The tolerance of 0.015 s below leaves room for being one tick late.
        if (NodeNamed("Marker").IsActive() && !shown) onsets.push_back(static_cast<float>(tick) * kStep);
        shown = NodeNamed("Marker").IsActive();
        RunFrames(1, kStep);
    }
    // Then again 0.1 + 2 s after the last one began.
    EXPECT_THAT(onsets, testing::Pointwise(testing::FloatNear(0.015f), std::vector<float>{0, 1, 2, 4.1f}));
}

TEST_F(Rhythm, TapsOnAnIdealGridCompleteItAndThenNothingCounts) {
    TapAfter(0.3f);
    // Taps are judged against the first one, not the previous one. The third comes only 0.87 s
    // after the second, which would miss a one-second gap, but at 1.08 + 0.87 = 1.95 s it is
    // inside 1.9 to 2.1 s.
    TapAfter(1.08f);
    TapAfter(0.87f);  // 1.95 s after the first
    EXPECT_EQ(Tally::Take(), "tap tap tap solved");
    EXPECT_TRUE(puzzle->completed);
    EXPECT_FALSE(puzzle->Get<engine::Collider>()->IsEnabled());
    EXPECT_FALSE(NodeNamed("Marker").IsActive());
    TapAfter(1);
    RunSeconds(5, kStep);
    EXPECT_EQ(Tally::Take(), "");
    EXPECT_FALSE(NodeNamed("Marker").IsActive()) << "the signals have stopped";
}

TEST_F(Rhythm, AnEarlyTapFailsAndTheNextTapBeginsAnew) {
    TapAfter(0);
    TapAfter(1.08f);
    TapAfter(0.8f);  // 1.88 s: the third beat's window is 1.9 to 2.1 s
    EXPECT_EQ(Tally::Take(), "tap tap tap failed");
    EXPECT_FALSE(puzzle->started) << "the failing tap does not begin an attempt";
    TapAfter(0.5f);
    EXPECT_TRUE(puzzle->started);
    // The opening tap sets the time origin and is not itself counted.
    EXPECT_EQ(puzzle->inputCounter, 0);
}

TEST_F(Rhythm, AnAttemptLeftWaitingFailsEvenWhenTheSignalsWereStopped) {
    TapAfter(0);
    puzzle->Deactivate();
    // The second beat may be tapped until 1.1 s. At 1.05 s the attempt is still open, and at 1.15
    // s it has failed without a further tap.
    RunSeconds(1.05f, kStep);
    EXPECT_EQ(Tally::Take(), "tap");
    RunSeconds(0.1f, kStep);
    EXPECT_EQ(Tally::Take(), "failed");
    EXPECT_TRUE(Logged("f0"));
    puzzle->Activate();
    TapAfter(3);  // untimed: it begins the next attempt
    EXPECT_EQ(Tally::Take(), "tap");
    EXPECT_TRUE(puzzle->started);
}

}  // namespace
}  // namespace Ruvek
