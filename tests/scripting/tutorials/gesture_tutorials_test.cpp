#include "scripting/tutorials/cloud_tutorial_trigger.h"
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
    RunSeconds(3);
    EXPECT_EQ(lesson.state, GestureTutorial::PuzzleState::FINISHED);
    EXPECT_FALSE(lesson.IsEnabled());
}

}  // namespace
}  // namespace Ruvek
