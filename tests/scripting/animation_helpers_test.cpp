/*
 * Exercises small components that drive animators, particles, an eye and the taking of the dog.
 * They are loaded from text, then called directly or left to run, and the result is read from the
 * animator's state and flags or from the scene. SetUp writes a machine whose three states have
 * lengths but no transitions, so a state changes when a helper plays one.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/particles/particle_emitter.h"
#include "hero/rvk_character_controller.h"
#include "scripting/animation/animation_actions.h"
#include "scripting/animation/animation_reparent.h"
#include "scripting/animation/animator_setters.h"
#include "scripting/animation/eye_controller.h"
#include "scripting/animation/particles_controller.h"
#include "scripting/animation/play_animation.h"
#include "support/game_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

class AnimationHelpers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteFile("door.yaml",
                  "{asset: StateMachine, parameters: {open: false}, states: {shut: {length: 1}, creak: {length: 4}, "
                  "slam: {length: 1}}}");
    }
};

TEST_F(AnimationHelpers, TheAutomaticStartHasItsOffsetAndOfTwoDelayedPlaysTheLastCounts) {
    const auto player = Load(R"(
components:
  Animator: {machine: door}
  PlayAnimation: {target: ., animationClip: door#creak, animationClips: [door#slam], awakeOffset: 1, playDelay: 0.5}
)")
                            ->Get<PlayAnimation>();
    RunSeconds(0.4f);
    EXPECT_EQ(player->target->CurrentState().name, "shut");
    RunSeconds(0.2f);
    // The delay of 0.5 s leaves 0.1 s of play, added to the offset of 1 s: 1.1 of creak's 4 s is
    // 0.275.
    EXPECT_NEAR(player->target->CurrentState().progress, 0.27f, 0.02f);

    player->PlayDelayedRandom();
    player->PlayDelayed({});
    // slam is the only clip the random play can draw, so its absence for 1 s, twice the delay,
    // shows that the later call replaced it.
    EXPECT_FALSE(RunUntil([&] { return player->target->CurrentState().name == "slam"; }, 1));
}

TEST_F(AnimationHelpers, ASavedFlagSurvivesDeactivationAlsoWhenSetBeforeTheFirstWaking) {
    const auto node = Load(R"(
active: false
components:
  Animator: {machine: door}
  AnimatorSaveValues: {m_PersistBoolNames: [open]}
  AnimatorSetBoolValue: {m_Animator: ., m_IntegerParameterName: open, m_Serialized: .}
)");
    // The node has never been active, so the value has to reach the saved flags before the first
    // waking. The second round below checks that switching off keeps it too.
    node->Get<AnimatorSetBoolValue>()->setValue(true);
    for (int round = 0; round < 2; ++round) {
        node->SetActive(true);
        RunFrames();
        EXPECT_TRUE(node->Get<engine::Animator>()->Flag("open"));
        node->SetActive(false);
    }
}

TEST_F(AnimationHelpers, ARandomFlagIsOnForItsTimeAndATriggerThatStartsInsideEntersAtOnce) {
    const auto animator = Load(R"(
components:
  Animator: {machine: door}
  RectCollider: {trigger: true}
  AnimationRandomBool: {m_BoolName: open, m_MinTimeToTrueSec: 1, m_MaxTimeToTrueSec: 1, m_TrueDelaySec: 0.5}
  AnimationTrigger: {target: ., triggerCollider: ./Guest, onAwakeAnimation: door#slam, onEnterAnimation: door#creak}
children: [{name: Guest, components: {CircleCollider: }}]
)")
                              ->Get<engine::Animator>();
    // The guest overlaps the trigger from the start, so the enter clip has already replaced slam,
    // the waking one.
    EXPECT_EQ(animator->CurrentState().name, "creak");
    // The flag is on from 1 s to 1.5 s: the samples at 0.6, 1.2 and 1.8 s fall before, inside and
    // after.
    for (const bool expected : {false, true, false}) {
        RunSeconds(0.6f);
        EXPECT_EQ(animator->Flag("open"), expected);
    }
}

TEST_F(AnimationHelpers, EveryActionOfANameFiresAfterItsOwnDelay) {
    // Entries of one name wait side by side, so bang comes first though listed second. Names match
    // by case, which keeps Hit silent.
    Load(R"(
components:
  AnimationActions:
    events:
      - {name: hit, delay: 1, actionEvent: {call: Tally.Note, with: echo}}
      - {name: hit, actionEvent: {call: Tally.Note, with: bang}}
      - {name: Hit, actionEvent: {call: Tally.Note, with: other}}
)")
        ->Get<AnimationActions>()
        ->InvokeAnimationAction("hit");
    RunSeconds(1.1f);
    EXPECT_EQ(Tally::Take(), "bang echo");
}

TEST_F(AnimationHelpers, AnEmptyEntryKeepsParticleLifetimesAligned) {
    const auto node =
        Load("components: {ParticleEmitter: {lifetime: 5}, ParticlesController: {particleSystems: [~, .]}}");
    node->Get<ParticlesController>()->SetLifeTimePercent(0.5f);
    // 5 times 0.5 is 2.5, which comes out as the whole number 3. The empty first entry must still
    // hold its place, or the emitter would be matched with the wrong lifetime.
    EXPECT_EQ(node->Get<engine::ParticleEmitter>()->lifetime, 3);
}

TEST_F(AnimationHelpers, AnEyeFollowsTheDogAndBlinksAndAPullTakesTheDogAway) {
    Play();
    const auto node = Load(R"(
position: [1.5, 0]
components:
  EyeController: {eyeGraphics: ./Eye, pupilGraphics: ./Pupil, blinkGraphics: ./Lid}
  AnimationReparent: {target: ./Hand, reparent: true}
children: [{name: Eye}, {name: Pupil}, {name: Lid}, {name: Hand, position: [0, 3], scale: 0.5}]
)");
    const auto crate = Load("{name: Crate, position: [4, 0], components: {Body: {}, RectCollider: {}}}");
    RunFrames(2);
    EXPECT_NEAR(NodeNamed("Pupil").LocalPosition().x, -0.125f, 0.01f);
    node->Get<EyeController>()->Blink();
    EXPECT_TRUE(RunUntil([&] { return node->Find("Lid")->IsActive(); }, 0.2f));

    // Anything but the dog passes by untaken.
    node->Get<AnimationReparent>()->ReparentCharacter(crate->Get<engine::Collider>());
    RunSeconds(0.5f);
    EXPECT_FALSE(node->Get<AnimationReparent>()->character);
    EXPECT_NEAR(crate->Position().x, 4, 0.01f);
    EXPECT_TRUE(Dog().inputControled());

    node->Get<AnimationReparent>()->ReparentCharacter(Dog().trigger);
    RunSeconds(1);
    // The hand is at height 3 with scale 0.5, and the dog takes on both.
    EXPECT_NEAR(Dog().GetNode().Position().y, 3, 0.05f);
    EXPECT_NEAR(Dog().GetNode().LocalScale().x, 0.5f, 0.02f);
    EXPECT_FALSE(Dog().inputControled());
}

}  // namespace
}  // namespace Ruvek
