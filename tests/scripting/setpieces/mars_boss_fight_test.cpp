/*
 * Runs the Mars boss fight in a small scene and follows its states from stone throwing, through
 * the loss of the meters and the rising lava, to the pushing match and the ride home. The fixture
 * writes the state machines, loads the scene and keeps a reference to the fight; tests then let
 * time pass, walk the dog or call the callbacks directly. Results are read from the fight's state,
 * from triggers left standing on the animators and from the words its events note in Tally. A take
 * empties the tally, so some takes serve just to discard earlier words.
 */
#include "scripting/setpieces/mars/mars_boss_fight.h"
#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/rvk_character_controller.h"
#include "platforms/core_platform.h"
#include "support/game_test.h"
#include "support/tally.h"
#include "visuals/surfaces/water_animator.h"

namespace Ruvek {
namespace {

using State = MarsBossFight::BossFightStates;

/// Everything that the fight drives, with the boss and the cage well away from the dog, and a wall beside the dog
/// to push against.
constexpr auto kFight = R"(
- {name: Wall, layer: Ground, position: [0.6, 0.5], components: {RectCollider: {size: [0.2, 1]}}}
- name: Fight
  position: [30, 10]
  components:
    MarsBossFight:
      m_BossAnimator: ./Boss/Figure
      m_LeaverAnimator: ./Lever
      m_LauncherAnimator: ./Launcher
      m_StoneAnimator: ./Stone
      m_MainAnimator: ./Centre
      m_Meters: [./Meter0, ./Meter1, ./Meter2, ./Meter3]
      m_StairsAnimator: ./Stairs
      m_CageAnimator: ./Cage
      m_StarsAnimator: ./Stars
      m_BossCagePushCheckerCollider: ./Checker
      m_MettersIndexSequence: [0, 1, 2, 3]
      m_IdleAnimationsLength: [1, 0.5]
      m_Phase2Trigger: ./Phase2
      m_OriginalHolderObject: ./Holder
      m_CatchTrigger: ./Catch
      m_CageRigidbody: ./Cage
      m_BossRigidbody: ./Boss
      m_Lava: ./Lava
      m_DestroyControlCenterLavaYLevel: 1
      m_DestroyControlCenterLavaSpeed: 0.5
      m_FightLavaYLevel: 0.5
      m_FightLavaSpeed: 1
      onMeterBlocked: {call: Tally.Note, with: blocked}
      onFirstMeterDestroyed: {call: Tally.Note, with: first}
      onSecondMeterDestroyed: {call: Tally.Note, with: second}
      onThirdMeterDestroyed: {call: Tally.Note, with: third}
      onControlCenterDestroyed: {call: Tally.Note, with: destroyed}
      onBossStartPush: {call: Tally.Note, with: push}
      onBossPushWake: {call: Tally.Note, with: weak}
      onBossStartBreak: {call: Tally.Note, with: break}
  children:
    - {name: Lever, components: {Animator: {machine: parts}}}
    - {name: Launcher, components: {Animator: {machine: parts}}}
    - {name: Stone, components: {Animator: {machine: parts}}}
    - {name: Centre, components: {Animator: {machine: parts}}}
    - {name: Stairs, components: {Animator: {machine: parts}}}
    - {name: Stars, active: false, components: {Animator: {machine: parts}}}
    - {name: Meter0, components: {Animator: {machine: parts}}}
    - {name: Meter1, components: {Animator: {machine: parts}}}
    - {name: Meter2, components: {Animator: {machine: parts}}}
    - {name: Meter3, components: {Animator: {machine: parts}}}
    - {name: Phase2, active: false}
    - {name: Holder}
    - {name: Catch, active: false}
    - {name: Lava, from: visuals/lava, position: [0, -5]}
    - {name: Checker, position: [-3, 0], components: {RectCollider: {trigger: true, size: [1, 1]}}}
    - name: Cage
      active: false
      position: [-3, 0]
      components:
        Body: {motion: Kinematic, gravityScale: 0}
        RectCollider: {size: [1, 1]}
        CorePlatform: {}
        Animator: {machine: parts}
    - name: Boss
      components:
        Body: {motion: Kinematic, gravityScale: 0}
        RectCollider: {size: [1, 1]}
        CorePlatform: {}
      children: [{name: Figure, components: {Animator: {machine: boss}}}]
)";

class MarsBossFightTest : public GameTest {
protected:
    // Both state machine files have to exist before kFight is loaded, because its animators refer
    // to them by the names "parts" and "boss".
    void SetUp() override {
        GameTest::SetUp();
        // The only state has no transitions, so a trigger fired on a part stays set until a test
        // clears it, and Flag can read it at any later point.
        WriteFile("parts.yaml", R"(
asset: StateMachine
parameters: {active: trigger, end: trigger, create: trigger, restart: trigger, launch: trigger, reset: trigger,
             click: trigger, show: trigger, jump: trigger}
states: {rest: {}}
)");
        // Only "leaver" and "launch" lead anywhere, each to a state that lasts one second and
        // returns to idle. The other parameters are not used up by a transition, so tests can read
        // them as flags.
        WriteFile("boss.yaml", R"(
asset: StateMachine
parameters: {leaver: trigger, launch: trigger, jump: trigger, dead: trigger, stone: trigger, fail: false,
             push: false, break: false, idleId: 0}
states:
  idle: {go: {LEAVER: leaver, LAUNCH: launch}}
  LEAVER: {length: 1, then: idle}
  LAUNCH: {length: 1, then: idle}
)");
        Play();
        Load(kFight);
        fight = On<MarsBossFight>("Fight");
        RunFrames();
    }

    engine::Ref<engine::Animator> Part(std::string_view name) { return On<engine::Animator>(name); }

    bool Leaning() { return Dog().rvkAnimationController->isPushing(); }
    /// Walks the dog one way until it leans on the wall, or the other until it does not.
    void Lean(bool on) {
        // Each pass pushes for exactly one frame, so the walk stops on the first frame where
        // leaning changes. The limit of 120 frames keeps a dog that gets stuck from looping
        // forever; the assertion then reports it.
        for (int i = 0; i < 120 && Leaning() != on; ++i) Push(kFrame, on ? 1 : -1);
        ASSERT_EQ(Leaning(), on);
    }

    /// Walks the dog into the wall for that long, or stands it still.
    void Push(float seconds, float direction = 1) {
        // The frame count is rounded, so a float quotient just under a whole number does not lose
        // a frame. The move is given again before each frame, and direction 0 lets the time pass
        // without one.
        for (int i = 0; i < engine::RoundToInt(seconds / kFrame); ++i) {
            if (direction != 0) Dog().MoveHorizontal(direction);
            RunFrames();
        }
    }

    engine::Ref<MarsBossFight> fight;
};

// Each wait lasts about ten seconds: still waiting at 9.9, pulling the lever at 10.1. The lever
// and launch animations take one second each, so steps of 1.1 seconds land just after their end,
// and the cycle is back at its first wait after about 22.
TEST_F(MarsBossFightTest, TheFirstPhaseWaitsPullsTheLeverWaitsAndLaunchesInTurn) {
    EXPECT_EQ(fight->state(), State::WAIT_CREATE_STONE);
    RunSeconds(9.9f);
    EXPECT_EQ(fight->state(), State::WAIT_CREATE_STONE);
    RunSeconds(0.2f);
    EXPECT_EQ(fight->state(), State::CREATE_STONE);
    EXPECT_EQ(Part("Figure")->CurrentState().name, "LEAVER");
    RunSeconds(1.1f);
    EXPECT_EQ(fight->state(), State::WAIT_LAUNCH_STONE);
    RunSeconds(10);
    EXPECT_EQ(fight->state(), State::LAUNCH_STONE);
    EXPECT_EQ(Part("Figure")->CurrentState().name, "LAUNCH");
    RunSeconds(1.1f);
    EXPECT_EQ(fight->state(), State::WAIT_CREATE_STONE);
}

TEST_F(MarsBossFightTest, LaunchesGoRoundTheMetersStillStandingUntilNoneIsLeft) {
    // Which meter is hit shows in its "launch" trigger, which nothing here uses up.
    const auto launched = [&] {
        // Collects the digits of the meters hit since the last call and clears their triggers, so
        // that each launch is counted once.
        std::string hit;
        for (int i = 0; i < 4; ++i) {
            const auto meter = Part(fmt::format("Meter{}", i));
            if (meter->Flag("launch")) hit += std::to_string(i);
            meter->Unfire("launch");
        }
        return hit;
    };
    std::string first;
    for (int i = 0; i < 5; ++i) {
        fight->launchCallback();
        first += launched();
    }
    ASSERT_EQ(first.size(), 5u);
    EXPECT_EQ(first.substr(4), first.substr(0, 1)) << "round the four and back";
    // The round may start at any meter but has to keep the listed order. The repeated string
    // contains the four possible rounds, such as "2301" for a start at meter 2.
    EXPECT_NE(std::string("0123012301").find(first.substr(0, 4)), std::string::npos) << first;

    fight->brokeMeterCallback(2);
    EXPECT_EQ(Tally::Take(), "blocked first");
    EXPECT_TRUE(fight->compareIndex(2));
    EXPECT_TRUE(Part("Figure")->Flag("fail"));
    std::string after;
    // With meter 2 gone, three launches cover the three left, and the round begins again at meter
    // 0 wherever the earlier launches had stopped.
    for (int i = 0; i < 3; ++i) {
        fight->launchCallback();
        after += launched();
    }
    EXPECT_EQ(after, "013") << "from the first still standing";

    fight->brokeMeterCallback(7);  // Counts, though it was never there.
    fight->brokeMeterCallback(0);
    fight->brokeMeterCallback(1);
    // The calls for 7, 0 and 1 are the second, third and fourth. The fourth raises no numbered
    // event, and the fight goes on because meter 3 still stands: the end depends on the list being
    // empty, not on four calls.
    EXPECT_EQ(Tally::Take(), "blocked second blocked third blocked");
    EXPECT_EQ(fight->state(), State::WAIT_CREATE_STONE);
    fight->brokeMeterCallback(3);
    EXPECT_EQ(Tally::Take(), "blocked destroyed");
    EXPECT_EQ(fight->state(), State::CONTROL_CENTER_DESTROYED);
    EXPECT_TRUE(NodeNamed("Phase2").IsActive());
    EXPECT_TRUE(Part("Stairs")->Flag("show"));

    // A launch that was still on its way has nothing left to aim at.
    fight->launchCallback();
    EXPECT_EQ(launched(), "");
    EXPECT_TRUE(Part("Centre")->Flag("launch"));
}

// One call for meter 4 removes both entries of [4, 4], which empties the list and destroys the
// control centre. The other fight has no meters and no idle lengths, and still has to reach its
// first wait.
TEST_F(MarsBossFightTest, AMeterListedTwiceGoesAtOnceAndAnEmptyListStartsWithoutFault) {
    const auto twice = Load(R"(
components:
  MarsBossFight:
    m_BossAnimator: ./Figure
    m_MettersIndexSequence: [4, 4]
    m_IdleAnimationsLength: [1, 1]
    m_StairsAnimator: ./Figure
    m_Phase2Trigger: .
    m_Lava: ./Lava
    onControlCenterDestroyed: {call: Tally.Note, with: destroyed}
children: [{name: Figure, components: {Animator: {machine: boss}}}, {name: Lava, from: visuals/lava}]
)")
                           ->Get<MarsBossFight>();
    const auto empty = Load(
                           "components: {MarsBossFight: {m_BossAnimator: ./Figure}}\n"
                           "children: [{name: Figure, components: {Animator: {machine: boss}}}]")
                           ->Get<MarsBossFight>();
    RunFrames();
    EXPECT_EQ(empty->state(), State::WAIT_CREATE_STONE);
    twice->brokeMeterCallback(4);
    EXPECT_EQ(Tally::Take(), "destroyed");
    EXPECT_EQ(twice->state(), State::CONTROL_CENTER_DESTROYED);
}

TEST_F(MarsBossFightTest, TheLavaRisesToEachLevelAtItsSpeedAndNeverSinks) {
    engine::Node& lava = NodeNamed("Lava");
    fight->setState(State::CONTROL_CENTER_DESTROYED);
    RunSeconds(1);
    // From -5 at half a unit a second, one second brings the lava to -4.5; the tolerance leaves
    // room for a frame or so of difference.
    EXPECT_NEAR(lava.LocalPosition().y, -4.5f, 0.03f);
    fight->onCatch();
    // The fight level of 0.5 is five units above the start at most, about five seconds at a unit a
    // second, so ten seconds show that the lava also stops there.
    RunSeconds(10);
    EXPECT_NEAR(lava.LocalPosition().y, 0.5f, 1e-4f);
    fight->m_DestroyControlCenterLavaYLevel = 0;  // Below it.
    // The catch has moved the fight to another state, so this entry takes effect. Its target of 0
    // lies under the lava's 0.5, and the lava has to stay where it is.
    fight->setState(State::CONTROL_CENTER_DESTROYED);
    RunSeconds(1);
    EXPECT_NEAR(lava.LocalPosition().y, 0.5f, 1e-4f);
}

TEST_F(MarsBossFightTest, AStateEnteredAgainDoesNothing) {
    NodeNamed("Cage").SetActive(true);
    fight->onCatch();
    fight->onCatch();
    EXPECT_TRUE(Part("Cage")->Flag("jump"));
    // Nothing in the cage's machine uses up the trigger, so it has to be cleared by hand;
    // otherwise the check after the next catch would see the old one.
    Part("Cage")->Unfire("jump");
    fight->onCatch();
    EXPECT_FALSE(Part("Cage")->Flag("jump"));

    fight->phase2();
    EXPECT_TRUE(NodeNamed("Stars").IsActive());
    EXPECT_FALSE(NodeNamed("Holder").IsActive());
    EXPECT_TRUE(NodeNamed("Catch").IsActive());
    EXPECT_TRUE(Part("Figure")->Flag("stone"));
}

TEST_F(MarsBossFightTest, OnlyAnUnbrokenPushWeakensTheBossAndOnlyItsBreakCanEndInDefeat) {
    NodeNamed("Cage").SetActive(true);
    // The scene puts the checker right on the cage, which would turn the fight into a push before
    // the free advance could be measured.
    NodeNamed("Checker").SetPosition(engine::Vec2(0, 0));  // Away from the cage, for now.
    const auto boss = On<CorePlatform>("Boss");
    engine::Body& body = *boss->masterRigidBody;
    fight->startFight();
    EXPECT_EQ(Tally::Take(), "push");
    EXPECT_FALSE(body.IsKinematic());
    const float start = boss->positionX();
    RunSeconds(1);
    EXPECT_NEAR(boss->positionX(), start - 1, 0.05f) << "it advances at a unit a second";
    EXPECT_EQ(fight->state(), State::FIGHT);

    // Bringing the checker back onto the cage is what starts the push. The mass then tells the
    // states apart: 80 while pushing, 40 when weakened and 60 in the break.
    NodeNamed("Checker").SetPosition(NodeNamed("Cage").Position2D());
    RunFrames(2);
    EXPECT_EQ(fight->state(), State::FIGHT_PUSH);
    EXPECT_EQ(body.mass, 80);
    Tally::Take();

    Push(2.5f);  // Up to the wall, and long enough there to be pushing.
    ASSERT_EQ(fight->state(), State::FIGHT_PUSH_LOW) << "a long push weakens it";
    // Goes back to the strong push so that the count can be timed from a known start, without the
    // walk up to the wall.
    fight->setState(State::FIGHT_PUSH);
    Tally::Take();
    Push(0.8f);
    Lean(false);  // Standing still, the dog would still lean on the wall.
    Lean(true);
    // The limit is about one second of unbroken pushing. The 0.8 before the pause and the 0.9
    // after it would pass it together, so staying in FIGHT_PUSH proves that the pause cleared the
    // count; 0.2 more then reaches it.
    Push(0.9f);
    EXPECT_EQ(fight->state(), State::FIGHT_PUSH) << "a pause starts the count again";
    Push(0.2f);
    ASSERT_EQ(fight->state(), State::FIGHT_PUSH_LOW);
    EXPECT_EQ(body.mass, 40);
    EXPECT_EQ(Tally::Take(), "weak");

    const float weakAt = boss->positionX();
    Push(1);
    EXPECT_NEAR(boss->positionX(), weakAt, 0.02f) << "a weakened boss stands";
    // Together with the second above, this makes 2.6 seconds of pushing against the weakened boss,
    // enough to bring on the break.
    Push(1.6f);
    ASSERT_EQ(fight->state(), State::FIGHT_BREAK);
    EXPECT_EQ(body.mass, 60);
    EXPECT_EQ(Tally::Take(), "break");

    Lean(false);
    EXPECT_EQ(fight->state(), State::FIGHT_PUSH) << "letting go in the break";
    EXPECT_EQ(body.mass, 80);

    // The dog is already off the wall when this break begins, so there is no letting go to send
    // the fight back to FIGHT_PUSH, and four idle seconds change nothing.
    fight->setState(State::FIGHT_BREAK);
    Push(4, 0);
    EXPECT_EQ(fight->state(), State::FIGHT_BREAK) << "a break outlasts its time";
    // The win depends on how far the boss stands to the right of the fight's own node. Placing it
    // 5.2 units away during the break ends the fight within two frames, without pushing it there.
    boss->Teleport({fight->GetNode().Position().x + 5.2f, boss->positionY()});
    RunFrames(2);
    EXPECT_EQ(fight->state(), State::FIGHT_WIN);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_TRUE(Part("Figure")->Flag("dead"));
}

TEST_F(MarsBossFightTest, TheEndRidesTheLaunchPlatformAndTeleportsTheDogHome) {
    Load("[{name: Launch pad, position: [3, 0]}, {name: Landing, position: [-4, 2]}]");
    NodeNamed("Cage").SetActive(true);
    // The shared scene leaves these two references out, so the test sets them directly before any
    // callback needs them.
    fight->m_LaunchPlatformTransform = &NodeNamed("Launch pad");
    fight->m_EndTeleportTarget = &NodeNamed("Landing");
    // Remembered before the ride, because the launch hangs the dog under the platform and the
    // teleport has to give it back to this same parent.
    const auto parent = Dog().GetNode().Parent();
    fight->launchEndCallback();
    EXPECT_EQ(Dog().GetNode().Parent(), fight->m_LaunchPlatformTransform);
    EXPECT_TRUE(Part("Centre")->Flag("end"));
    fight->bossFailLaunch();
    EXPECT_EQ(NodeNamed("Cage").Parent(), fight->m_LaunchPlatformTransform);
    EXPECT_TRUE(On<engine::Body>("Cage")->IsKinematic());

    fight->teleportCharacter();
    RunFrames(2);
    EXPECT_EQ(Dog().GetNode().Parent(), parent);
    EXPECT_NEAR(Dog().GetNode().Position().x, -4, 0.05f);
}

}  // namespace
}  // namespace Ruvek
