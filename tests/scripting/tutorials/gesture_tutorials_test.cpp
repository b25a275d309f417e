/*
 * Plays two gesture lessons in a real game scene: swiping a cloud and chopping a tree. Visit
 * brings the hero into the lesson's zone, which puts it into START, and from there the lesson has
 * to end in FINISHED and switch itself off. The first test ends it from outside in the middle of a
 * gesture, the second by doing what the lesson teaches.
 */
#include "engine/animation/animator.h"
#include "engine/input/virtual_devices.h"
#include "scripting/tappable/falling_tree.h"
#include "scripting/triggers/collision_trigger.h"
#include "scripting/tutorials/cloud_tutorial_trigger.h"
#include "scripting/tutorials/tree_tutorial_trigger.h"
#include "scripting/tutorials/tutorial_cursor.h"
#include "support/game_test.h"

namespace Ruvek {
namespace {

using GestureTutorials = GameTest;

TEST_F(GestureTutorials, AFinishedCloudLessonStaysFinishedWhenTheHandArrives) {
    Play();
    Load(R"(
- from: platforms/clouds
  position: [3, 0.6]
  children: [{name: First cloud, from: platforms/cloud, components: {CloudController: {bounds: ../Area}}}]
- {name: Cloud lesson, from: tutorial/cloud, position: [3, 0.6], components: {CloudTutorialTrigger: {cloud: $First cloud}}}
)");
    CloudTutorialTrigger& lesson = *On<CloudTutorialTrigger>("Cloud lesson");
    Visit({3, 0});
    RunSeconds(0.5f);
    ASSERT_EQ(lesson.state, GestureTutorial::PuzzleState::START);
    // The hand is half way through a swipe when the scene says that the lesson has been learnt.
    lesson.ChangeStateFinished();
    // Long enough for the interrupted swipe to run out. If its end still drove the lesson, the
    // state would leave FINISHED here.
    RunSeconds(3);
    EXPECT_EQ(lesson.state, GestureTutorial::PuzzleState::FINISHED);
    EXPECT_FALSE(lesson.IsEnabled());
}

TEST_F(GestureTutorials, TheTreeLessonTapsUntilTheTreeFallsAndAPadBringsItsPrompt) {
    Play();
    Load(R"(
- name: Tree
  position: [4, 0]
  components:
    RectCollider: {size: [0.5, 3], offset: [0, 1.5]}
    FallingTree: {treeTransform: ., treeCollider: ., fallAnimation: [[0, 0], [1, 90]]}
- {name: Tree lesson, from: tutorial/tree, position: [4, 1], components: {TreeTutorialTrigger: {tree: $Tree}}}
)");
    TreeTutorialTrigger& lesson = *On<TreeTutorialTrigger>("Tree lesson");
    FallingTree& tree = *On<FallingTree>("Tree");
    Visit({3, 0});
    RunSeconds(0.5f);
    ASSERT_EQ(lesson.state, GestureTutorial::PuzzleState::START);
    // The lesson is running, but its prompt is for a pad and none is connected.
    EXPECT_FALSE(lesson.tutorialGO);
    {
        // The pad exists only inside these braces, so the taps below are made without one.
        const engine::VirtualPad pad;
        RunFrames(3);
        ASSERT_TRUE(lesson.tutorialGO);
        EXPECT_EQ(lesson.tutorialGO->Get<engine::Animator>()->CurrentState().name, "chopTree");
    }
    // The tree needs three chops, and the pauses make each tap count as one of its own.
    for (int swing = 0; swing < 3; ++swing) {
        tree.Tap();
        RunSeconds(0.3f);
    }
    // Gives the lesson a frame to notice the tree before its state is read.
    RunFrames();
    EXPECT_EQ(lesson.state, GestureTutorial::PuzzleState::FINISHED);
    // Finishing has to clear away everything at once: the lesson, its zone and the prompt.
    EXPECT_FALSE(lesson.IsEnabled() || lesson.trigger->IsEnabled() || lesson.tutorialGO);
}

}  // namespace
}  // namespace Ruvek
