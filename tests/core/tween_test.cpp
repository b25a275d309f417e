/*
 * Runs TinyTween frame by frame with steps of a known length and compares the progress its
 * callbacks note with an exact text. Make keeps one tween in an optional, so making another
 * destroys the one before.
 */
#include "core/tween/tiny_tween.h"
#include "engine/scene/clock.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using enum TinyTween::WrapMode;

class TinyTweens : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = engine::Node::Create("owner");
    }

    TinyTween& Make(float duration, TinyTween::WrapMode mode) {
        return tween.emplace(
            *owner, duration, engine::Curve(), mode, nullptr,
            [](TinyTween& self) { Tally::Note(fmt::format("{:.1f}", self.progress)); },
            [](TinyTween&) { Tally::Note("done"); });
    }

    engine::Ref<engine::Node> owner;
    std::optional<TinyTween> tween;
};

TEST_F(TinyTweens, TheLastCallbacksSeeTheOvershootAndThenItRestsAtItsEnd) {
    Make(0.5f, ONCE);
    RunFrames(5, 0.2f);
    // Steps of 0.2 pass the length of 0.5 at 0.6, which is still noted; only then is progress set
    // back to 0.5. The fifth frame adds nothing.
    EXPECT_EQ(Tally::Take(), "0.0 0.2 0.4 0.6 done");
    EXPECT_EQ(tween->progress, 0.5f);
    EXPECT_FALSE(tween->isPlaying());
}

TEST_F(TinyTweens, APingPongWithOneLoopGoesThereAndBack) {
    Make(0.3f, PING_PONG).loops = 1;
    RunFrames(9, 0.2f);
    // On the way out 0.4 is cut to 0.3, while the way back runs past zero to -0.1 before it ends.
    EXPECT_EQ(Tally::Take(), "0.0 0.2 0.3 0.1 -0.1 done");
    EXPECT_FALSE(tween->direction);
}

TEST_F(TinyTweens, OnlyAnUnscaledOneRunsInFrozenTimeAndAnEmptyLoopStaysAtZero) {
    engine::Clock::SetScale(0);
    Make(1, ONCE);
    RunFrames(2, 0.2f);
    tween->unscaledTime = true;
    RunFrames(2, 0.2f);
    Make(0, LOOP).unscaledTime = true;
    RunFrames(2, 0.2f);
    // Two frozen frames, two unscaled ones that reach 0.2, then two of the loop without length.
    EXPECT_EQ(Tally::Take(), "0.0 0.0 0.0 0.2 0.0 0.0");
}

TEST_F(TinyTweens, ItEndsWithItsOwnerAndACallbackMayEndIt) {
    // The callback replaces the very tween that is running it. Forty characters are too long to
    // sit inside the string object itself, so reading word afterwards would show if the callable
    // had been freed.
    Make(1, ONCE).OnUpdate = [&, word = std::string(40, 'x')](TinyTween&) {
        Make(1, LOOP);
        Tally::Note(word.substr(0, 1));
    };
    RunFrames();
    engine::DestroyNow(owner);
    RunFrames(3);
    EXPECT_EQ(Tally::Take(), "x 0.0");
}

TEST_F(TinyTweens, PlayedAgainAfterAllWerePausedTheyStepInTheOrderTheyCame) {
    const auto named = [&](std::optional<TinyTween>& slot, std::string name) -> TinyTween& {
        return slot.emplace(*owner, 10, engine::Curve(), LOOP, nullptr, [name](TinyTween&) { Tally::Note(name); });
    };
    std::optional<TinyTween> first;
    std::optional<TinyTween> second;
    named(first, "a").Pause();
    named(second, "b").Pause();
    RunFrames(3);
    second->Play();
    first->Play();
    RunFrames();
    first->Stop();
    RunFrames();
    first->Play();
    RunFrames();
    // The frames read a b, then b, then a b: the order is that of creation, although b was played
    // first.
    EXPECT_EQ(Tally::Take(), "a b b a b");
}

}  // namespace
}  // namespace Ruvek
