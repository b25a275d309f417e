/*
 * Plays five Mars puzzles: the pressure chamber, the plug sockets, the turning circles, the tube
 * machine and the sound machine with its bear. Each test or fixture loads a small scene, calls the
 * methods that report a step or moves the parts itself, and then compares the words noted in
 * Tally, the animators' flags and which nodes are active. The steps within a test depend on their
 * order, since a take empties the tally and later checks build on the state left by earlier ones.
 * The sound tests have their own fixture because they need the dog.
 */
#include "engine/animation/animator.h"
#include "hero/rvk_character_controller.h"
#include "platforms/dragging/drop_slot.h"
#include "platforms/dragging/droppable.h"
#include "platforms/handling_test.h"
#include "platforms/rotation/rotate_by_multystep.h"
#include "platforms/rotation/rotate_with_finger.h"
#include "scripting/setpieces/mars/mars_pressure_chamber_puzzle.h"
#include "scripting/setpieces/mars/mars_socket_puzzle.h"
#include "scripting/setpieces/mars/mars_sound_puzzle.h"
#include "scripting/setpieces/mars/mars_tubes.h"
#include "scripting/setpieces/mars/match_circles.h"
#include "scripting/triggers/collision_trigger.h"
#include "support/game_test.h"

namespace Ruvek {
namespace {

using MarsPuzzles = HandlingTest;

TEST_F(MarsPuzzles, TheDoormanLightsForEveryIdentityButLetsOnlyTheDogThrough) {
    // The part trades its single-step rotator for one with two steps, 0 and 90 degrees, so its
    // step index tells whether a tap got through.
    Load(R"(
name: Chamber
components:
  MarsPressureChamberPuzzle:
    m_DoorManGreenLigth: ./Green
    m_DoorManRedLight: ./Red
    m_DoormanAnimator: ./Doorman
    m_Parts: [./Part]
    onRedIcon: {call: Tally.Note, with: red}
    onHuman: {call: Tally.Note, with: human}
    onDog: {call: Tally.Note, with: dog}
    onComplete: {call: Tally.Note, with: open}
    onEnableMoving: {call: Tally.Note, with: locked}
    onDisableMoving: {call: Tally.Note, with: free}
children:
  - {name: Green, active: false}
  - {name: Red}
  - name: Doorman
    components:
      Animator:
        machine: {asset: StateMachine, parameters: {OnTrigger: false, Success: false, Active: false}, states: {stand: {}}}
  - {name: Part, from: platforms/tap_rotator, components: {RotateByStep: remove, RotateByMultystep: {m_Steps: [0, 90]}}}
)");
    const auto chamber = On<MarsPressureChamberPuzzle>("Chamber");
    const auto doorman = On<engine::Animator>("Doorman");

    chamber->onScanEnter();
    chamber->onHumanComplete();
    RunFrames(3);
    // The red light that the scene starts with raises no event; only the change to a human is
    // noted.
    EXPECT_EQ(Tally::Take(), "human");
    EXPECT_TRUE(NodeNamed("Green").IsActive());
    EXPECT_FALSE(NodeNamed("Red").IsActive());
    EXPECT_TRUE(doorman->Flag("Active"));
    EXPECT_TRUE(doorman->Flag("OnTrigger"));
    chamber->checkStatus();
    EXPECT_FALSE(doorman->Flag("Success")) << "a human is refused";

    // Withdrawing the identity brings the red light back. Three frames pass but the event is noted
    // once, so it follows the change and is not raised every frame.
    chamber->onHumanUnclompleted();
    RunFrames(3);
    EXPECT_EQ(Tally::Take(), "red") << "once";
    EXPECT_TRUE(NodeNamed("Red").IsActive());
    EXPECT_FALSE(doorman->Flag("OnTrigger"));

    // Enabling the puzzle raises onEnableMoving, noted here as "locked", and stops the parts from
    // answering taps; disabling it lets the same tap turn the part to step 1.
    chamber->enablePuzzle();
    Tap({0, 0});
    EXPECT_EQ(On<RotateByMultystep>("Part")->m_CurrentStep, 0) << "locked parts ignore taps";
    chamber->disablePuzzle();
    Tap({0, 0});
    EXPECT_EQ(On<RotateByMultystep>("Part")->m_CurrentStep, 1);
    EXPECT_EQ(Tally::Take(), "locked free");

    chamber->onDogComplete();
    chamber->checkStatus();
    EXPECT_TRUE(doorman->Flag("Success"));
    chamber->complete();
    EXPECT_EQ(Tally::Take(), "dog open");
    // The human's withdrawal above cleared OnTrigger, but after complete() the same kind of
    // withdrawal changes neither flag.
    chamber->onScanExit();
    chamber->onDogUncompleted();
    RunFrames(2);
    EXPECT_TRUE(doorman->Flag("Success")) << "the door stays open";
    EXPECT_TRUE(doorman->Flag("OnTrigger"));
}

TEST_F(MarsPuzzles, SocketsHideTheirCablesAndAcceptOnlyEveryPlugInItsOwn) {
    // The lists are paired by index: plug i rests at pivot i and belongs in slot i. Tweening is
    // off, so a drop counts at once and the test need not run frames between dropping and trying.
    Load(R"(
- name: Sockets
  components:
    MarsSocketPuzzle:
      m_AllCablesObjecs: [./Cable]
      m_CableConectorsObjects: [/PlugA, /PlugB]
      m_CableConectorsHiddenPivots: [./RestA, ./RestB]
      m_DropSlots: [/SlotA, /SlotB]
      m_CorrectDroppables: [/PlugA, /PlugB]
      onFail: {call: Tally.Note, with: fail}
      onSuccess: {call: Tally.Note, with: success}
  children:
    - {name: Cable}
    - {name: RestA, position: [-3, -2], rotation: 30}
    - {name: RestB, position: [3, -2]}
- name: SlotA
  from: platforms/slot
  components: {MarsSocketPuzzleIconSelector: {m_SlotId: 0}, DropSlot: {onFilled: {call: MarsSocketPuzzleIconSelector.onFilled}}}
- name: SlotB
  from: platforms/slot
  position: [1, 0]
  components: {MarsSocketPuzzleIconSelector: {m_SlotId: 1}, DropSlot: {onFilled: {call: MarsSocketPuzzleIconSelector.onFilled}}}
- name: PlugA
  components: {Droppable: {tweenToDrop: false}, MarsSocketPuzzleIcon: {m_IconForSlots: [./Left, ./Right]}}
  children: [{name: Left, active: false}, {name: Right, active: false}]
- name: PlugB
  components: {Droppable: {tweenToDrop: false}, MarsSocketPuzzleIcon: {m_IconForSlots: [./Left, ./Right]}}
  children: [{name: Left, active: false}, {name: Right, active: false}]
)");
    const auto sockets = On<MarsSocketPuzzle>("Sockets");
    EXPECT_FALSE(NodeNamed("Cable").IsActive());
    EXPECT_THAT(NodeNamed("PlugA").Position2D(), IsNear(engine::Vec2(-3, -2)));
    EXPECT_NEAR(NodeNamed("PlugA").Angle(), 30, 0.01f);
    sockets->activateCabels();
    EXPECT_TRUE(NodeNamed("Cable").IsActive());

    sockets->tryActivate();
    EXPECT_EQ(Tally::Take(), "fail") << "empty sockets";
    // Plug B goes into the wrong socket on purpose. Its icon is picked by the slot's id, not by
    // the plug: slot A has id 0, so the first icon, Left, lights up.
    On<Droppable>("PlugB")->Drop(*On<DropSlot>("SlotA"));
    EXPECT_TRUE(NodeNamed("PlugB").Find("Left")->IsActive()) << "the plug shows which socket it is in";
    EXPECT_FALSE(NodeNamed("PlugB").Find("Right")->IsActive());
    On<Droppable>("PlugA")->Drop(*On<DropSlot>("SlotB"));
    sockets->tryActivate();
    // Both plugs are now in each other's sockets, yet a single "fail" is noted, because the check
    // ends at the first mismatch.
    EXPECT_EQ(Tally::Take(), "fail") << "once, for the first wrong socket";

    // Both plugs come out before either goes back, since each one's own slot is still held by the
    // other.
    On<Droppable>("PlugA")->Take();
    On<Droppable>("PlugB")->Take();
    On<Droppable>("PlugA")->Drop(*On<DropSlot>("SlotA"));
    On<Droppable>("PlugB")->Drop(*On<DropSlot>("SlotB"));
    sockets->tryActivate();
    EXPECT_EQ(Tally::Take(), "success");
}

TEST_F(MarsPuzzles, CirclesMatchWithinTheirWindowAndLockAtTheNearestTurnOfTheirAngle) {
    // Neither circle sets a window, so both use the default one. The inner circle at -275 is the
    // same as 85, 5 off its 90 and inside the window; the outer one is 15 off and outside it.
    Load(R"(
name: Circles
components:
  MatchCircles:
    circles:
      - {circle: ./Outer, destinationAngle: 10, onMatch: {call: Tally.Note, with: outer}}
      - {circle: ./Inner, destinationAngle: 90, onMismatch: {call: Tally.Note, with: off}}
    onComplete: {call: Tally.Note, with: solved}
children:
  - {name: Outer, from: platforms/wheel, components: {RotateWithFinger: {limitMinAngle: false, limitMaxAngle: false, _rotation: 25}}}
  - {name: Inner, from: platforms/wheel, components: {RotateWithFinger: {limitMinAngle: false, limitMaxAngle: false, _rotation: -275}}}
)");
    const auto outer = On<RotateWithFinger>("Outer");
    const auto inner = On<RotateWithFinger>("Inner");
    RunSeconds(1);
    EXPECT_EQ(Tally::Take(), "") << "25 is 15 off";
    EXPECT_TRUE(On<MatchCircles>("Circles")->IsEnabled());

    // 370 is a full turn past the destination of 10, so a match has to compare angles without
    // regard to whole turns.
    outer->RotateTo(370);
    RunSeconds(1.5f);
    EXPECT_EQ(Tally::Take(), "outer solved");
    EXPECT_FALSE(On<MatchCircles>("Circles")->IsEnabled());
    EXPECT_FALSE(outer->moveable);
    EXPECT_FALSE(inner->moveable);
    // Gives the locked circles time to settle. The inner one goes from -275 to 90 - 360 = -270,
    // only 5 away, and does not unwind to 90 itself.
    RunSeconds(1.5f);
    EXPECT_NEAR(outer->_rotation, 370, 0.01f) << "already a turn of its angle";
    EXPECT_NEAR(inner->_rotation, -270, 0.01f) << "the nearest turn, not its mirror at -450";
}

TEST_F(MarsPuzzles, OneCircleOutOfItsWindowKeepsThePuzzleOpen) {
    Load(R"(
name: Circles
components:
  MatchCircles:
    circles:
      - {circle: ./Outer, destinationAngle: 0, deviationAngle: 5, onMismatch: {call: Tally.Note, with: off}}
      - {circle: ./Inner, destinationAngle: 180}
    onComplete: {call: Tally.Note, with: solved}
children:
  - {name: Outer, from: platforms/wheel, components: {RotateWithFinger: {limitMaxAngle: false, _rotation: 4}}}
  - {name: Inner, from: platforms/wheel, components: {RotateWithFinger: {limitMaxAngle: false, _rotation: 100}}}
)");
    // The outer circle starts at 4, inside its own window of 5, and 6 takes it just outside, which
    // raises its mismatch.
    On<RotateWithFinger>("Outer")->RotateTo(6);
    RunSeconds(3);
    // At 181 the inner circle is 1 off and matches, so it is the outer one alone that keeps the
    // puzzle unsolved and the component enabled.
    On<RotateWithFinger>("Inner")->RotateTo(181);
    RunSeconds(3);
    EXPECT_EQ(Tally::Take(), "off");
    EXPECT_TRUE(On<MatchCircles>("Circles")->IsEnabled());
}

/// The tube machine: a leg's state is tagged "check" while a contact counts.
constexpr auto kTubes = R"(
- name: Tubes
  components:
    Animator:
      machine:
        asset: StateMachine
        parameters: {Leg_2_Trigger: trigger, Leg_3_Trigger: trigger, Leg_4_Trigger: trigger, Leg_5_Trigger: trigger,
                     Tube_2_Success: false, Tube_3_Success: false, Tube_4_Success: false, Tube_5_Success: false,
                     Ready: false}
        states:
          wait: {go: {leg2: Leg_2_Trigger, leg3: Leg_3_Trigger, leg4: Leg_4_Trigger, leg5: Leg_5_Trigger}}
          leg2: {tag: check, length: 1, then: wait}
          leg3: {tag: check, length: 1, then: wait}
          leg4: {tag: check, length: 1, then: wait}
          leg5: {tag: check, length: 1, then: wait}
    MarsTubes:
      m_Animator: .
      m_LegConnector2Animator: ./Connector
      m_LegConnector3Animator: ./Connector
      m_LegConnector4Animator: ./Connector
      m_LegConnector5Animator: ./Connector
      m_ButtonObject: ./Spent
      m_PlayerPresenceTrigger: ./Place
      onButtonPressed: {call: Tally.Note, with: press}
      onLegContact: {call: Tally.Note, with: contact}
  children:
    - {name: Spent, active: false}
    - {name: Place, components: {CollisionTrigger: {}}}
    - name: Connector
      components: {Animator: {machine: {asset: StateMachine, parameters: {activate: trigger}, states: {rest: {}}}}}
)";

// Follows one press after another through the machine: a press lowers the next leg, a contact in
// that leg's open window connects its tube and gives the button back, and a miss keeps the same
// leg for the next press.
TEST_F(MarsPuzzles, TheTubesLowerOneLegAPressAndOnlyAContactInItsWindowConnects) {
    Load(kTubes);
    const auto tubes = On<MarsTubes>("Tubes");
    const auto machine = On<engine::Animator>("Tubes");
    tubes->activateLeg();
    EXPECT_EQ(Tally::Take(), "") << "the dog is not in place";

    tubes->characterOnPlace();
    tubes->activateLeg();
    tubes->activateLeg();
    EXPECT_EQ(Tally::Take(), "press") << "the button is spent";
    EXPECT_TRUE(NodeNamed("Spent").IsActive());
    // The machine takes up the leg's trigger only when a frame runs, so its state can be read only
    // after this.
    RunFrames();
    EXPECT_EQ(machine->CurrentState().name, "leg2");

    tubes->onLeg2ReadyForContact();
    tubes->onLeg3Contact();
    EXPECT_EQ(Tally::Take(), "") << "not the open window";

    // Leaving the place sets the machine's speed to 0 and coming back restores it to 1, so a leg
    // stops part way and does not finish without the dog.
    tubes->characterOutOfPlace();
    EXPECT_EQ(machine->speed, 0) << "it waits for the dog";
    tubes->characterOnPlace();
    EXPECT_EQ(machine->speed, 1);

    tubes->onLeg2ReadyForContact();
    tubes->onLeg2Contact();
    EXPECT_EQ(Tally::Take(), "contact");
    EXPECT_TRUE(machine->Flag("Tube_2_Success"));
    EXPECT_FALSE(NodeNamed("Spent").IsActive());
    tubes->onLeg2AnimationFinished();
    // A leg's state lasts one second, so this returns the machine to "wait", which has no "check"
    // tag.
    RunSeconds(1.1f);

    // A miss: the window opens while the machine is not in a checking state.
    tubes->activateLeg();
    // No frame has run since the press, so the machine is still in "wait" and the window does not
    // open. The contact below then counts for nothing, although it names the right leg.
    tubes->onLeg3ReadyForContact();
    RunSeconds(1.1f);
    tubes->onLeg3Contact();
    tubes->onLeg3AnimationFinished();
    tubes->activateLeg();
    EXPECT_EQ(Tally::Take(), "press") << "a miss leaves the button spent";
    // Gives the button back by hand, since no contact did so after the miss.
    tubes->activateButton();

    // Starts at leg 3 again because the miss left it unconnected. The frame after each press
    // brings the machine into its "check" state before the window is announced, and the 1.1
    // seconds at the end bring it back to "wait".
    for (const int leg : {3, 4, 5}) {
        tubes->activateLeg();
        RunFrames();
        // Sending by name lets one loop reach each leg's own method, such as onLeg4Contact when
        // leg is 4.
        tubes->GetNode().Send(fmt::format("onLeg{}ReadyForContact", leg));
        tubes->GetNode().Send(fmt::format("onLeg{}Contact", leg));
        tubes->GetNode().Send(fmt::format("onLeg{}AnimationFinished", leg));
        RunSeconds(1.1f);
    }
    EXPECT_EQ(Tally::Take(), "press contact press contact press contact");
    EXPECT_EQ(tubes->m_LastConnectedLegId, 5);
    // With leg 5 connected the presence trigger is switched off, and the dog's coming and going no
    // longer affects the machine.
    EXPECT_FALSE(On<CollisionTrigger>("Place")->IsEnabled());
    tubes->characterOutOfPlace();
    EXPECT_EQ(machine->speed, 1) << "nothing left to freeze";
    tubes->characterOnPlace();
    tubes->activateLeg();
    EXPECT_EQ(Tally::Take(), "") << "the last press is not given back";
    // A button given back after the last leg still notes its press, but it is not shown as spent
    // and there is no further leg to lower, so the machine stays in "wait".
    tubes->activateButton();
    tubes->activateLeg();
    EXPECT_EQ(Tally::Take(), "press");
    EXPECT_FALSE(NodeNamed("Spent").IsActive());
    EXPECT_EQ(machine->CurrentState().name, "wait");
}

// Gives each sound test a playing game and a fresh puzzle whose bear and machine have no
// transitions, so that a fired trigger stays readable through Flag.
class MarsSoundPuzzleTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play();
        // B0 defines the button machine under a YAML anchor and the other three reuse it, so B0
        // has to stay first in the list.
        Load(R"(
name: Sound
components:
  MarsSoundPuzzle:
    m_BearAnimator: ./Bear
    m_MachineAnimator: ./Machine
    m_Buttons: [./B0, ./B1, ./B2, ./B3]
    m_BearPushTargetPosition: ./Back
    m_RoadBlocker: ./Blocker
    m_BearAnimationsLength: [1, 0.5]
children:
  - {name: Back, position: [-2, 0]}
  - {name: Blocker}
  - name: Bear
    components:
      Animator: {machine: {asset: StateMachine, parameters: {idleId: 0, attack: trigger, laugh: trigger, kill: trigger}, states: {idle: {}}}}
  - name: Machine
    components:
      Animator:
        machine: {asset: StateMachine, parameters: {tiny: trigger, small: trigger, medium: trigger, big: trigger, masive: trigger}, states: {idle: {}}}
  - {name: B0, components: {Animator: {machine: &button {asset: StateMachine, parameters: {open: true}, states: {idle: {}}}}}}
  - {name: B1, components: {Animator: {machine: *button}}}
  - {name: B2, components: {Animator: {machine: *button}}}
  - {name: B3, components: {Animator: {machine: *button}}}
)");
        sound = On<MarsSoundPuzzle>("Sound");
    }

    engine::Ref<MarsSoundPuzzle> sound;
};

TEST_F(MarsSoundPuzzleTest, TheSwitchesSetTheLoudnessOfTheBark) {
    // Only exact sets count: button 1 alone gives 2, button 3 alone 3, and both together 4. The
    // other non-empty sets tried here give 1, and none pressed gives 0. A second press takes the
    // first back, so {3, 1, 3} equals {1} and gives 2.
    const struct {
        std::vector<int> pressed;
        int level;
    } cases[] = {{{}, 0},  {{0}, 1},       {{1}, 2},    {{3}, 3},    {{1, 3}, 4},
                 {{2}, 1}, {{1, 2, 3}, 1}, {{0, 3}, 1}, {{1, 1}, 0}, {{3, 1, 3}, 2}};
    for (const auto& [pressed, level] : cases) {
        // Clears the switches by hand, because the puzzle is kept from case to case and a press
        // toggles what is already there.
        sound->m_CurrentSettings = {false, false, false, false};
        for (const int button : pressed) sound->pushButton(button);
        EXPECT_EQ(sound->getSoundLevel(), level) << testing::PrintToString(pressed);
    }
    // The count is that of the last case, {3, 1, 3}: button 1 once and button 3 twice. Over the
    // whole table both were pressed six times, so the flags follow the cleared settings and not a
    // tally of their own.
    EXPECT_FALSE(On<engine::Animator>("B1")->Flag("open")) << "pressed an odd number of times";
    EXPECT_TRUE(On<engine::Animator>("B3")->Flag("open"));
    // The last case left the level at 2, and the bark fires the machine's trigger for that level,
    // "medium".
    sound->bark();
    EXPECT_TRUE(On<engine::Animator>("Machine")->Flag("medium"));
}

TEST_F(MarsSoundPuzzleTest, TheBearShovesTheDogBackAndItsDeathClearsTheWay) {
    sound->bearAttack();
    // Control is taken away at once, while the attack itself comes a little later, within the 0.6
    // seconds run here.
    EXPECT_FALSE(Dog().inputControled());
    RunSeconds(0.6f);
    EXPECT_TRUE(On<engine::Animator>("Bear")->Flag("attack")) << "once the letterbox is in";

    sound->pushCharacter();
    // Waits for the puzzle to end the shove itself, for three seconds at most; the checks on
    // position and control hold only after that.
    ASSERT_TRUE(RunUntil([&] { return !sound->m_PushCharacter; }, 3));
    EXPECT_NEAR(Dog().GetNode().Position().x, -2, 0.1f);
    EXPECT_TRUE(Dog().inputControled());

    sound->bearKill();
    EXPECT_TRUE(On<engine::Animator>("Bear")->Flag("kill"));
    EXPECT_FALSE(NodeNamed("Blocker").IsActive());
}

}  // namespace
}  // namespace Ruvek
