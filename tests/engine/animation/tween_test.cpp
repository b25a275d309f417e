/*
 * Moves and turns a tile whose parent stands at (10, 0), then checks where it is after a known
 * stretch of simulated time. Tweens made with Counted raise a shared tally when they complete,
 * which tells an arrival from a tween that was replaced or cut short. Counted also makes the
 * motion linear, so expected positions are plain fractions of the way.
 */
#include "engine/animation/tween.h"

#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = Node::Create("Parent");
        parent->SetPosition(Vec2(10, 0));
        node = Node::Create("Tile", parent);
    }

    TweenOptions Counted(RefBase owner = {}) {
        return {.easing = Curve::Line(), .owner = owner, .onDone = [this] { ++arrivals; }};
    }

    /// Sixteenths of a second add up exactly.
    void RunQuarterSeconds(int count) { RunFrames(4 * count, 1.f / 16); }

    Ref<Node> parent;
    Ref<Node> node;
    int arrivals = 0;
};

TEST_F(Tweens, AMoveEasesAndArrivesExactly) {
    Tween::MoveTo(*node, {14, 0, 0}, 1);
    RunQuarterSeconds(2);
    // Without options the move slows towards its end: halfway through the time it has covered
    // three quarters of the way from 10 to 14.
    EXPECT_THAT(node->Position(), IsNear(Vec3(13, 0, 0)));
    RunQuarterSeconds(3);
    EXPECT_EQ(node->Position(), Vec3(14, 0, 0));
}

TEST_F(Tweens, FrozenTimeHoldsAMove) {
    Clock::SetScale(0);
    Tween::MoveLocalTo(*node, {4, 0, 0}, 0.25f);
    RunQuarterSeconds(2);
    EXPECT_EQ(node->LocalPosition(), Vec3());
}

TEST_F(Tweens, ANewMoveTakesOverAndLeavesTheTurnAlone) {
    Tween::MoveTo(*node, {14, 0, 0}, 1, Counted());
    Tween::TurnBy(*node, {0, 0, 720}, 1, Counted());
    RunQuarterSeconds(1);
    // The tile is at local (1, 0) by now, so half of this move leads to (1, 2). The replaced move
    // never reports, which leaves two arrivals.
    Tween::MoveLocalTo(*node, {1, 4, 0}, 0.5f, Counted());
    RunQuarterSeconds(1);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(1, 2, 0)));
    EXPECT_FLOAT_EQ(node->LocalAngles().z, 360);
    RunQuarterSeconds(4);
    EXPECT_EQ(node->LocalPosition(), Vec3(1, 4, 0));
    EXPECT_EQ(arrivals, 2);
}

TEST_F(Tweens, ATurnToAnAngleGoesTheShorterWay) {
    node->SetLocalAngle(20);
    Tween::TurnTo(*node, {0, 0, 300}, 1, Counted());
    RunQuarterSeconds(2);
    // From 20 to 300 the short way is 80 degrees backwards; half of it ends at -20, read as 340.
    EXPECT_NEAR(node->LocalAngle(), 340, 1e-3f);
}

TEST_F(Tweens, EndQuietlyWithTheirNodeOrOwnerOrWhenStopped) {
    const Ref<Node> owner = Node::Create("Puzzle");
    const Ref<Node> doomed = Node::Create("Doomed");
    Tween::MoveLocalTo(*node, {4, 0, 0}, 1, Counted(owner));
    Tween::MoveTo(*doomed, {4, 0, 0}, 1, Counted());
    Tween::TurnBy(*parent, {0, 0, 90}, 1, Counted());
    RunQuarterSeconds(1);
    DestroyNow(owner);
    DestroyNow(doomed);
    Tween::Stop(*parent);
    RunQuarterSeconds(4);
    EXPECT_THAT(node->LocalPosition(), IsNear(Vec3(1, 0, 0)));
    EXPECT_EQ(arrivals, 0);
}

TEST_F(Tweens, ACallbackMayStartMoreAndMayFail) {
    Tween::MoveLocalTo(*node, {1, 0, 0}, 0, {.onDone = [this] {
        // These wait for the next frame, and as each replaces the one before, a single one
        // arrives.
        for (int i = 0; i < 50; ++i) Tween::MoveLocalTo(*node, {2, 0, 0}, 0, Counted());
        throw std::runtime_error("tripped");
    }});
    RunFrames(1);
    EXPECT_EQ(node->LocalPosition().x, 1);
    RunFrames(1);
    EXPECT_EQ(node->LocalPosition().x, 2);
    EXPECT_EQ(arrivals, 1);
    ExpectError("tripped");
}

}  // namespace
}  // namespace engine
