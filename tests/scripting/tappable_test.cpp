/*
 * Tests two things that react to taps: a tree that falls after three chops and an object that
 * drops to the ground below it. Taps are sent directly to the components and time is run in
 * between, because both ignore some taps that come too soon or too late. Events are read from the
 * tally, the movement from the node.
 */
#include "engine/physics/collider.h"
#include "engine/ui/events/pointer.h"
#include "scripting/tappable/fall_on_tap_effect.h"
#include "scripting/tappable/falling_tree.h"
#include "support/engine_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

using Tappable = EngineTest;

TEST_F(Tappable, ATreeTakesThreeSeparateChopsAndCanStandUpAgain) {
    const auto tree = Load(R"(
components:
  RectCollider: {}
  FallingTree:
    treeTransform: .
    treeCollider: .
    invert: true
    fallAnimation: [[0, 0], [1, 90]]
    onChop: {call: Tally.Note, with: chop}
    onFallStart: {call: Tally.Note, with: timber}
    onFallComplete: {call: Tally.Note, with: down}
)")
                          ->Get<FallingTree>();
    // The second tap of each pair follows without a pause and is not counted. The fourth swing
    // comes when the tree is already falling and adds nothing.
    for (int swing = 0; swing < 4; ++swing) {
        tree->Tap();
        tree->Tap();
        RunSeconds(0.3f);
    }
    EXPECT_EQ(Tally::Take(), "chop chop chop timber");
    EXPECT_TRUE(tree->completed && !tree->treeCollider->IsEnabled());
    RunSeconds(3);
    EXPECT_EQ(Tally::Take(), "down");
    // The curve ends at 90 degrees, invert turns that into -90, and Angle reports it as 270.
    EXPECT_NEAR(tree->GetNode().Angle(), 270, 0.01f);
    EXPECT_TRUE(tree->treeCollider->IsEnabled());

    tree->Reset();
    // Standing again does not mean ready: Reset leaves the collider disabled.
    EXPECT_FALSE(tree->completed || tree->treeCollider->IsEnabled() || tree->GetNode().Angle() != 0);
}

TEST_F(Tappable, AThingFallsOnlyOntoGroundWithinReach) {
    // The ground is one unit high around y = -0.5, so its top is at 0. The apple hangs 11 above
    // it, out of reach, and is later moved to 4.
    const auto apple = Load(R"(
- {position: [0, 11], components: {FallOnTapEffect: {raycastMask: Ground, onClick: {call: Tally.Note, with: tap}}}}
- {layer: Ground, position: [0, -0.5], components: {RectCollider: {size: [1, 1]}}}
)")
                           ->Get<FallOnTapEffect>();
    const engine::Pointer finger(0);
    apple->OnPointerDown(finger);
    RunSeconds(1);
    EXPECT_EQ(apple->GetNode().Position().y, 11);

    apple->GetNode().SetPosition(engine::Vec2(0, 4));
    apple->OnPointerDown(finger);
    apple->OnPointerDown(finger);
    RunSeconds(0.85f);
    EXPECT_NEAR(apple->GetNode().Position().y, 0, 0.02f);
    // Three presses were made in all, but only two raise onClick.
    EXPECT_EQ(Tally::Take(), "tap tap");
    EXPECT_FALSE(apple->IsEnabled());
}

}  // namespace
}  // namespace Ruvek
