/*
 * Plays cutscenes and checks what they take over and give back: the dog's control, the cinema
 * bars, the tutorial hints and the camera. LoadCutscene fills two checkpoints with steps and notes
 * start and end; tests then let steps run out, release a wait or have a step's action call the
 * cutscene. ExpectRunning itself runs 0.6 s, so the scene goes on during the check.
 */
#include "scripting/cutscenes/cutscene.h"

#include "hero/camera/behaviours/camera_object_follow.h"
#include "hero/camera/masks/cinema_mask.h"
#include "hero/camera/stage_test.h"
#include "scripting/tutorials/tutorial_trigger.h"

namespace Ruvek {
namespace {

class CutsceneTest : public StageTest {
protected:
    /// A cutscene with two stages, at x = -2 and x = 1.
    void LoadCutscene(std::string_view firstSteps, std::string_view secondSteps) {
        LoadStage();
        // The empty entry between the checkpoints has to be passed over. Doubled braces are fmt's
        // way to write single ones.
        cutscene = Load(fmt::format(R"(
name: Scene
components:
  Cutscene:
    checkpoints: [./First, ~, ./Second]
    onStart: {{call: Tally.Note, with: start}}
    onComplete: {{call: Tally.Note, with: end}}
children:
  - {{name: First, position: [-2, 0], components: {{CutsceneCheckpoint: {{cutsceneData: {}}}}}}}
  - {{name: Second, position: [1, 0], components: {{CutsceneCheckpoint: {{cutsceneData: {}}}}}}})",
                                    firstSteps, secondSteps))
                       ->Get<Cutscene>();
    }

    /// Lets the bars settle, then checks all that a running cutscene changes.
    void ExpectRunning(bool running) {
        RunSeconds(0.6f);
        EXPECT_EQ(cutscene->activated, running);
        EXPECT_EQ(Cutscene::inCutscene(), running);
        EXPECT_EQ(rig->cinemaMaskController->GetNode().IsActive(), running);
        EXPECT_EQ(hero->inputControled(), !running);
        EXPECT_EQ(*TutorialTrigger::showContols, !running);
    }

    engine::Ref<Cutscene> cutscene;
};

TEST_F(CutsceneTest, WalksHoldsUntilReleasedAndCanPlayAgain) {
    LoadCutscene("[{type: MOVE_TO}, {type: STOP}, {type: WAIT_FOREVER}]", "[{type: JUMP_TO}, {type: STOP}]");
    for (int run = 0; run < 2; ++run) {
        cutscene->CutsceneStart();
        ASSERT_TRUE(RunUntil([&] { return cutscene->waiting(); }));
        // A start while one is running must do nothing, hence the single start in the tally.
        cutscene->CutsceneStart();
        ExpectRunning(true);
        // The dog may stop up to 0.5 past the mark at -2, in the direction of its walk.
        EXPECT_NEAR(hero->position().x, -2.25f, 0.25f);
        EXPECT_FALSE(NodeNamed("Second").IsActive());
        EXPECT_EQ(Tally::Take(), "start");

        cutscene->Continue();
        EXPECT_TRUE(RunUntil([&] { return hero->position().y > 0.5f; }));
        ASSERT_TRUE(RunUntil([&] { return !cutscene->activated; }));
        ExpectRunning(false);
        EXPECT_NEAR(hero->position().x, 1.25f, 0.25f);
        EXPECT_EQ(Tally::Take(), "end");
    }
}

TEST_F(CutsceneTest, OneWithoutStepsStartsBeforeItEnds) {
    LoadCutscene("[]", "[]");
    cutscene->CutsceneStart();
    // No frame has run yet: both events come within the call.
    EXPECT_EQ(Tally::Take(), "start end");
    ExpectRunning(false);
}

TEST_F(CutsceneTest, AStepThatEndsItsStageDoesNotEndTheNextOneToo) {
    LoadCutscene("[{delay: 0.5, action: {target: .., call: Cutscene.NextCheckpoint}}]", "[{type: WAIT_FOREVER}]");
    cutscene->CutsceneStart();
    RunSeconds(0.4f);
    EXPECT_TRUE(NodeNamed("First").IsActive());
    // The 0.6 s run here takes the time past the step's delay of 0.5 s. Were the ending of First
    // counted twice, Second would be over too and nothing left waiting.
    ExpectRunning(true);
    EXPECT_TRUE(cutscene->waiting());
}

TEST_F(CutsceneTest, LendsTheCameraToAnotherSight) {
    LoadCutscene("[{action: {target: .., call: Cutscene.CameraControlToObject, with: $Second}}]",
                 "[{delay: 4, action: {target: .., call: Cutscene.CameraControlToCharacter}}]");
    rig->Get<CameraObjectFollow>()->SetTarget(NodeNamed("Second"));
    cutscene->CutsceneStart();
    RunSeconds(3.5f);
    EXPECT_NEAR(CameraPlace().x, 1, 0.01f);
    // The camera is given back at about 4 s, which leaves some 2.5 s for the way to the dog.
    RunSeconds(3);
    EXPECT_NEAR(CameraPlace().x, 0, 0.01f);
}

TEST_F(CutsceneTest, TheShippedOneStartsFromItsZoneAndGivesControlBack) {
    LoadStage("[{name: Dog, components: {BarkEffect: {onBark+: {call: Tally.Note, with: woof}}}}]");
    cutscene = Load("{from: cutscenes/cutscene}")->Get<Cutscene>();
    ExpectRunning(true);
    ASSERT_TRUE(RunUntil([&] { return !cutscene->activated; }));
    ExpectRunning(false);
    EXPECT_GT(hero->position().x, 2);
    EXPECT_EQ(Tally::Take(), "woof");
}

}  // namespace
}  // namespace Ruvek
