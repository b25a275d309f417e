/*
 * Runs small state machines, written as text in each test, on a two-level figure and checks what
 * they do to its nodes and components. Animate writes the machine to a file, loads the figure that
 * names it and keeps both the figure and its animator for the helpers; Run then advances time in
 * fixed ticks. Values are read from the Marionette component and from node transforms, while calls
 * and state behaviours report to a shared diary whose order is compared. The last tests use the
 * same fixture for ClipPlayer and Skeleton, which load figures of their own.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/skeleton.h"
#include "engine/content/assets.h"
#include "engine/content/content_check.h"
#include "engine/render/material.h"
#include "engine/render/vector/picture.h"
#include "engine/render/vector/picture_drawer.h"
#include "engine/scene/clock.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Marionette and Diarist both write here, so calls and behaviours share one order. Tests compare
// the whole list without clearing it first, and so rely on starting with an empty one.
Static<List<std::string>> diary;

// Gives tracks one field of each kind to drive: a colour, a whole number, a word, a flag and a
// record with a member of its own. Note and Bow are the operations that clips call by name.
class Marionette : public Component {
public:
    struct Strings {
        static void Describe(Type<Strings>& type) { type.Field("slack", &Strings::slack); }
        float slack = 0;
    };

    static void Describe(Type<Marionette>& type) {
        type.Field("tint", &Marionette::tint)
            .Field("count", &Marionette::count)
            .Field("word", &Marionette::word)
            .Field("loose", &Marionette::loose)
            .Field("strings", &Marionette::strings)
            .Operation("Note", &Marionette::Note)
            .Operation("Bow", &Marionette::Bow);
    }

    void Note(std::string_view text) { diary->emplace_back(text); }
    void Bow() { Note("bow"); }
    // Keeps x as a late hook sees it. If clips were applied after these hooks, lateX would lag a
    // frame behind the node.
    void OnLateFrame() override { lateX = GetNode().LocalPosition().x; }
    // Records whether the flag still stands while the node is being disabled. The animator is
    // looked up first because the component may sit on a node without one.
    void OnDisable() override { openWhenDisabled = Get<Animator>() && Get<Animator>()->Flag("open"); }

    Color tint;
    int count = 0;
    std::string word;
    bool loose = false;
    Strings strings;
    float lateX = 0;
    bool openWhenDisabled = false;
};
RUVEK_REGISTER(Marionette);

class Diarist : public StateBehaviour {
public:
    static void Describe(Type<Diarist>& type) { type.Field("visits", &Diarist::visits); }

    void OnEntered(Animator&, const StateInfo& state) override {
        // The count goes up before it is written, so an instance described with 10 visits reports
        // 11 on its first entry. A count shared between animators would show up here as well.
        diary->push_back(fmt::format("enter {} {}", state.name, ++visits));
    }
    void OnLeft(Animator&, const StateInfo& state) override { diary->push_back(fmt::format("leave {}", state.name)); }

    int visits = 0;
};
RUVEK_REGISTER(Diarist);

class AnimatorTest : public EngineTest {
protected:
    // A sixteenth of a second is exact in binary, so adding up ticks brings no rounding error and
    // a time such as 0.5 s is met exactly.
    static constexpr float kTick = 0.0625f;

    /// A figure at x 1 with an arm at y 5, run by this machine.
    Ref<Animator> Animate(std::string_view machine) {
        // The file must be there before the figure is loaded, since the figure names the machine
        // by this path. The text follows the asset line directly, so its keys stand at the top
        // level.
        WriteFile("animation/test.yaml", fmt::format("asset: StateMachine\n{}", machine));
        figure = Load(R"(
name: Figure
position: [1, 0]
components: {Animator: {machine: animation/test}, Marionette: {}}
children: [{name: Shoulder, children: [{name: Arm, position: [0, 5]}]}])");
        return animator = figure->Get<Animator>();
    }

    // Time is turned into whole ticks: 0.5 s makes 8 frames.
    void Run(float seconds) { RunFrames(RoundToInt(seconds / kTick), kTick); }
    std::string_view State() { return animator->CurrentState().name; }
    float X() const { return figure->LocalPosition().x; }

    Ref<Node> figure;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ClipsAnimateAnyDescribedFieldBeforeTheLateHooks) {
    Animate(R"(
states:
  all:
    ease: linear
    tracks:
      .: {x: [0, 8], Marionette.tint: ["#000000", "#ffffff"], strings.slack: {0: 0, 2: 4}, count: {0: 1, 1.5: 2}, word: hi}
      Arm: {+y: [0, 2], scale: [1, 3], rotation: [0, 720], active: {0: true, 0.5: false}}
      Shoulder: {position: [[3, 4]], scale.y: {step: [2, 9]}})");
    // The last key, at 2 s, sets the clip's length, and lists are spread evenly over it. After 1 s
    // everything is halfway: x is 4, the arm's y is its rest of 5 plus 1, and the rotation is 360.
    Run(1);

    const Marionette& marionette = *figure->Get<Marionette>();
    const Node& arm = NodeNamed("Arm");
    EXPECT_FLOAT_EQ(marionette.lateX, 4);
    EXPECT_EQ(marionette.tint, (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_FLOAT_EQ(marionette.strings.slack, 2);
    // A whole number is not mixed between keys: it stays 1 until the key at 1.5 s, where a linear
    // mix would already be at 1.67.
    EXPECT_EQ(marionette.count, 1);
    EXPECT_EQ(marionette.word, "hi");
    EXPECT_THAT(arm.LocalPosition(), IsNear(Vec3(0, 6, 0)));
    EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(2, 2, 1)));
    EXPECT_FLOAT_EQ(arm.LocalAngles().z, 360);
    EXPECT_FALSE(arm.IsSwitchedOn());
    EXPECT_THAT(NodeNamed("Shoulder").LocalPosition(), IsNear(Vec3(3, 4, 0)));
    EXPECT_THAT(NodeNamed("Shoulder").LocalScale(), IsNear(Vec3(1, 2, 1)));

    // Beyond its end a clip without a loop holds the last values.
    Run(5);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(marionette.count, 2);
}

TEST_F(AnimatorTest, KeysAreSmoothWithoutOvershootAndLoopsHaveNoCorner) {
    Animate("states: {wave: {length: 4, loop: true, tracks: {.: {x: [0, 10, 10, -10, 0]}}}}");
    float previous = 0;
    List<float> speeds;
    // Five keys over 4 s lie one second, or 16 ticks, apart. Entry 15 therefore ends at the peak
    // at 1 s, entry 63 ends where the loop closes, and entry 64 is the first of the next round.
    for (int i = 0; i < 80; ++i) {
        Run(kTick);
        EXPECT_LE(std::abs(X()), 10.001f);
        // The exchange stores the new x and hands back the old one, so each entry is the distance
        // moved in one tick.
        speeds.push_back(X() - std::exchange(previous, X()));
    }
    EXPECT_LT(speeds[15], 0.1f) << "it arrives at a peak gently";
    EXPECT_GT(speeds[63], 0.5f) << "it does not stop where the loop closes";
    EXPECT_NEAR(speeds[63], speeds[64], 0.05f);
}

TEST_F(AnimatorTest, KeysAreFoundAgainAfterJumpsBackAndForthAndWhenTimeRunsBackOverTheLoop) {
    Animate(
        "states: {wave: {length: 4, loop: true, tracks: {.: {x: {linear: {0: 0, 1: 8, 2: 4, 4: 0}}, "
        "y: {step: {0: 1, 1: 2, 2: 3}}}}}}");
    // With speed 0 the tick applies the pose at the sought time without moving on from it.
    // Progress 0.375 is 1.5 s, halfway from 8 to 4, so x is 6.
    animator->speed = 0;
    // Each time lies in another stretch between keys than the one before; the keys at 1 and 2 seconds, where a step
    // jumps, are met exactly.
    for (const auto& [progress, x, y] : {std::tuple{0.125f, 4.f, 1.f},
                                         {0.25f, 8.f, 2.f},
                                         {0.75f, 2.f, 3.f},
                                         {0.375f, 6.f, 2.f},
                                         {0.f, 0.f, 1.f},
                                         {0.5f, 4.f, 3.f}}) {
        animator->Seek(progress);
        Run(kTick);
        EXPECT_FLOAT_EQ(X(), x) << progress;
        EXPECT_FLOAT_EQ(figure->LocalPosition().y, y) << progress;
    }

    // Progress 0.0625 is 0.25 s, and half a second backwards leads over the start to 3.75 s. There
    // x has 0.25 of the last 2 s left to fall from 4, which is 0.5.
    animator->Seek(0.0625f);
    animator->speed = -1;
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 0.5f);
    EXPECT_FLOAT_EQ(figure->LocalPosition().y, 3);
    animator->speed = 1;
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 0);
    // The way forward ends exactly on the loop's seam. x is 0 on both sides of it, so only y,
    // going from 3 to 1, tells that the time wrapped.
    EXPECT_FLOAT_EQ(figure->LocalPosition().y, 1);
}

TEST_F(AnimatorTest, AFieldThatIsLetGoReturnsToRestAndIsThenLeftAlone) {
    Animate("states: {out: {tracks: {.: {x: 7}, Arm: {active: false}}}, empty: {}}");
    Run(kTick);
    // x is set to what the clip gives anyway, while y is not driven by it. On release x goes back
    // to its rest of 1 and y keeps the 3 from here.
    figure->SetLocalPosition(Vec2(7, 3));
    animator->Play("empty");
    Run(kTick);
    EXPECT_THAT(figure->LocalPosition(), IsNear(Vec3(1, 3, 0)));
    EXPECT_TRUE(NodeNamed("Arm").IsSwitchedOn());

    // Rest is restored once, on letting go. If it were written every frame, this 2 would be lost
    // on the next tick.
    figure->SetLocalPosition(Vec2(2, 3));
    Run(kTick);
    EXPECT_EQ(X(), 2);
}

TEST_F(AnimatorTest, ARelativeTrackAddsToTheRestWhateverPlayedBefore) {
    Animate("states: {a: {tracks: {.: {x: 7}, Arm: {y: 3}}}, b: {tracks: {.: {+x: 1}}}}");
    Run(kTick);
    animator->Play("b");
    Run(kTick);
    // The offset starts from the rest of 1, not from the 7 that "a" left behind, which would give
    // 8.
    EXPECT_FLOAT_EQ(X(), 2);

    animator->Play("a");
    Run(kTick);
    animator->FadeTo("b", 0.25f);
    Run(1);
    EXPECT_FLOAT_EQ(X(), 2);
    // "b" has no track for the arm, so its y fades from 3 back to its rest of 5.
    EXPECT_FLOAT_EQ(NodeNamed("Arm").LocalPosition().y, 5);
}

TEST_F(AnimatorTest, TheFieldsOfADestroyedObjectAreLeftAndTheOthersPlayOn) {
    // One member of a record of a component, and a property of a node.
    Animate(
        "states: {go: {length: 2, ease: linear, tracks: {.: {x: [0, 8], strings.slack: [0, 4]}, Arm: {y: [5, 9]}}}}");
    Run(0.5);
    EXPECT_FLOAT_EQ(figure->Get<Marionette>()->strings.slack, 1);
    // Two targets vanish in mid clip, a component and a node. The x track shares the clip with
    // them and must still come to 4, half of 8, after 1 s of 2.
    DestroyNow(figure->Get<Marionette>());
    DestroyNow(NodeNamed("Arm"));
    Run(0.5);
    EXPECT_FLOAT_EQ(X(), 4);
}

TEST_F(AnimatorTest, ConditionsReadTheParameters) {
    const struct {
        const char* condition;
        bool holds;
    } cases[] = {{"on", true},
                 {"not on", false},
                 {"n == 2", true},
                 {"n != 2", false},
                 {"n < 2", false},
                 {"n <= 2", true},
                 {"n > 1.5", true},
                 {"n >= 3", false},
                 {"on and off", false},
                 {"off or on", true},
                 {"off and on or n == 2 and not off", true}};
    std::string states = "states:\n  yes: {}\n";
    // Each state is named after its condition and leads to "yes" under it, so playing it for one
    // tick shows whether the condition holds.
    for (const auto& each : cases) states += fmt::format("  {0}: {{go: {{yes: {0}}}}}\n", each.condition);
    Animate("parameters: {on: true, off: false, n: 2}\n" + states);
    for (const auto& each : cases) {
        animator->Play(each.condition);
        Run(kTick);
        EXPECT_EQ(State() == "yes", each.holds) << each.condition;
    }
}

TEST_F(AnimatorTest, ATriggerIsLatchedUntilATransitionUsesItUp) {
    Animate(R"(
parameters: {hit: trigger}
states:
  busy: {length: 0.5, then: ready}
  ready: {tag: calm, go: {busy: hit}})");
    animator->Fire("hit");
    Run(0.5f);
    EXPECT_EQ(animator->CurrentState().tag, "calm");
    // The move to "ready" took up this frame, so the trigger is still waiting; the next tick uses
    // it to go back to "busy".
    EXPECT_TRUE(animator->Flag("hit"));
    Run(kTick);
    EXPECT_EQ(State(), "busy");
    EXPECT_FALSE(animator->Flag("hit"));

    animator->Fire("hit");
    // Taking the trigger back before "busy" ends leaves nothing to move "ready" on.
    animator->Unfire("hit");
    Run(0.75f);
    EXPECT_EQ(State(), "ready");
}

TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndOnlyATriggerRestartsTheirState) {
    Animate(R"(
parameters: {down: false, again: trigger}
states: {up: {go: {safe: down}}, fallen: {}, safe: {}}
any: {fallen: {when: down or again, except: [safe]}})");
    animator->SetFlag("down", true);
    // The first tick enters "fallen" and the next eight bring it to half of its one second. "down"
    // stays true all the while, so a restart by a plain flag would show as progress near 0.
    Run(0.5f + kTick);
    EXPECT_EQ(State(), "fallen");
    EXPECT_FLOAT_EQ(animator->CurrentState().progress, 0.5f);

    animator->Fire("again");
    Run(kTick);
    EXPECT_EQ(animator->CurrentState().progress, 0);

    // "down" is still true here; only the exception in the list keeps "safe" from falling.
    animator->Play("safe");
    Run(kTick);
    EXPECT_EQ(State(), "safe");
}

TEST_F(AnimatorTest, AnExitTimeHoldsATransitionBackAndAConditionCountsOnTheFrameItComesTrue) {
    Animate(R"(
parameters: {ready: false}
states:
  wind: {length: 1, speed: 2, go: {strike: {when: ready, after: 0.5}}}
  strike: {})");
    animator->SetFlag("ready", true);
    // At speed 2 the state lasts 0.5 s, and half of that is 0.25 s, or 4 ticks. Three ticks are
    // too few although the condition already holds.
    Run(3 * kTick);
    EXPECT_EQ(State(), "wind");
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 0.5f);
    Run(kTick);
    EXPECT_EQ(State(), "strike");

    animator->Play("wind");
    animator->SetFlag("ready", false);
    // This runs well past the exit time and the end of the state. The condition then takes effect
    // on its own frame, without waiting for the exit time to come round again.
    Run(1);
    EXPECT_EQ(State(), "wind");
    animator->SetFlag("ready", true);
    Run(kTick);
    EXPECT_EQ(State(), "strike");
}

TEST_F(AnimatorTest, PlayingTheCurrentStateRestartsItOnlyWithATime) {
    Animate("states: {go: {length: 2, tracks: {.: {x: {linear: [0, 8]}}}}}");
    Run(1);
    // Asking for the state that is already playing changes nothing, so code may repeat the request
    // every frame. PlayFrom gives a time and does restart it.
    animator->Play("go");
    animator->FadeTo("go", 1);
    EXPECT_FLOAT_EQ(animator->CurrentState().progress, 0.5f);
    animator->PlayFrom("go", 0);
    EXPECT_EQ(animator->CurrentState().progress, 0);

    animator->speed = 0;
    animator->Seek(0.75f);
    Run(1);
    EXPECT_FLOAT_EQ(X(), 6);
}

TEST_F(AnimatorTest, CrossFadesGoBySecondsOrByFractionAndSurviveInterruption) {
    Animate("states: {a: {tracks: {.: {x: 0}}}, b: {length: 4, tracks: {.: {x: 8}}}, c: {tracks: {.: {x: -8}}}}");
    animator->FadeTo("b", 0.5f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 4);

    animator->Play("a");
    // The fraction counts against the length of the state being entered: half of 4 s is a fade of
    // 2 s. After 0.5 s "b" weighs a quarter, and a quarter of 8 is 2.
    animator->FadeByFraction("b", 0.5f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 2);

    // The new fade starts while the old one is still running. It must begin from the mixed 2, not
    // jump to the 0 or 8 of either state.
    animator->FadeTo("c", 2);
    Run(kTick);
    EXPECT_NEAR(X(), 2, 0.2f);
    Run(2);
    EXPECT_FLOAT_EQ(X(), -8);
}

TEST_F(AnimatorTest, ABlendMixesTheNearestClipsAndLayersLieOnTop) {
    Animate(R"(
parameters: {pace: 0}
states:
  move:
    blend: pace
    clips: {0: {tracks: {.: {x: 0}}}, 1: {tracks: {.: {x: 10}}}, 3: {length: 3, tracks: {.: {x: 30}}}}
layers:
  wobble: {states: {still: {}, nudge: {tracks: {.: {+x: 0.5}}}}})");
    // Pace 2.5 lies three quarters of the way from 1 to 3, so x is 10 + 0.75 * 20 = 25. Below the
    // first clip and above the last, the nearest one plays alone.
    for (const auto& [pace, x] : {std::pair{-1.f, 0.f}, {0.25f, 2.5f}, {1.f, 10.f}, {2.5f, 25.f}, {9.f, 30.f}}) {
        animator->SetNumber("pace", pace);
        Run(kTick);
        EXPECT_FLOAT_EQ(X(), x) << pace;
    }
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 3);

    // No layer is given: the state is found by its name, and its offset goes on top of the base
    // layer's 30.
    animator->Play("nudge");
    Run(kTick);
    EXPECT_FLOAT_EQ(X(), 30.5f);
    EXPECT_EQ(animator->CurrentState(animator->LayerIndex("wobble")).name, "nudge");
    EXPECT_EQ(animator->LayerIndex("Base Layer"), 0);
    EXPECT_EQ(animator->LayerIndex("none"), -1);
}

TEST_F(AnimatorTest, AOneClipStateKeepsItsSpeedDirectionAndCallsWhenEnteredBeforeTheFirstFrame) {
    Animate(R"(
parameters: {pace: 0}
states:
  still: {tracks: {.: {x: 0}}}
  sweep: {length: 2, speed: 2, reverse: true, tracks: {.: {x: {linear: [0, 8]}}}, calls: {1: Marionette.Bow}}
  move:
    blend: pace
    clips: {0: {tracks: {.: {x: 1}}}, 1: {tracks: {.: {x: 3}}}}
  lone: {blend: pace, clips: {2: {length: 4, loop: true, tracks: {.: {x: {linear: [0, 4]}}}}}})");
    // Playing before any frame has run must still apply the state's own speed and direction. In
    // reverse, 0.75 of a pass leaves x at a quarter of 8, which is 2.
    animator->Play("sweep");
    Run(0.75f);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 1);
    EXPECT_THAT(*diary, ElementsAre("bow"));

    animator->SetNumber("pace", 0.5f);
    animator->FadeTo("move", 0.25f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 2);
    animator->FadeTo("sweep", 0.25f);
    Run(0.25f);
    // The sweep is a quarter done, so x is 6. Its call waits at the middle of the clip, which is
    // why the diary has not grown.
    EXPECT_FLOAT_EQ(X(), 6);
    EXPECT_THAT(*diary, ElementsAre("bow"));

    // Pace 7 lies beyond the only clip, at 2, which therefore plays in full.
    animator->SetNumber("pace", 7);
    animator->Play("lone");
    Run(1);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(animator->CurrentState().length, 4);
}

TEST_F(AnimatorTest, ALayerOnlyTouchesWhatItsOwnStateDrives) {
    Animate(R"(
parameters: {held: false}
states: {reach: {tracks: {.: {x: 7}, Arm: {y: -1}}}, rest: {}}
layers:
  hold: {states: {free: {go: {held: held}}, held: {tracks: {Arm: {y: 2}}, go: {free: not held}}}})");
    const auto armY = [&] { return NodeNamed("Arm").LocalPosition().y; };
    animator->SetFlag("held", true);
    Run(0.25f);  // past the layer's fade in
    EXPECT_EQ(X(), 7);
    // Both layers drive the arm and the upper one wins with 2 over -1. It has no track for x, so
    // the base layer's 7 stays.
    EXPECT_EQ(armY(), 2);

    animator->Play("rest");
    Run(kTick);
    EXPECT_EQ(X(), 1);
    EXPECT_EQ(armY(), 2);

    animator->SetFlag("held", false);
    Run(0.25f);
    // By now neither layer drives the arm, so it returns to its rest of 5, not to the -1 from
    // "reach".
    EXPECT_EQ(armY(), 5);
}

TEST_F(AnimatorTest, RelativeTracksOfLayersAddOnceFrameAfterFrame) {
    Animate(R"(
states: {drift: {tracks: {.: {+x: 1}, Arm: {y: 2}}}, rest: {}}
layers:
  lean: {states: {on: {tracks: {.: {+x: 0.5}, Arm: {+y: 1}}}, off: {}}})");
    const auto armY = [&] { return NodeNamed("Arm").LocalPosition().y; };
    // x is its rest of 1 plus 1 plus 0.5, and the arm is the base layer's 2 plus 1. Several rounds
    // are run because adding to the previous frame's result would make the sums climb.
    for (int i = 0; i < 3; ++i) {
        Run(0.5f);
        EXPECT_FLOAT_EQ(X(), 2.5f);
        EXPECT_FLOAT_EQ(armY(), 3);
    }

    animator->Play("off");
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 2);
    EXPECT_FLOAT_EQ(armY(), 2);
    animator->Play("rest");
    Run(0.5f);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_FLOAT_EQ(armY(), 5);
}

TEST_F(AnimatorTest, AStateThatHoldsStillKeepsItsFieldsWhereItHoldsThem) {
    Animate(R"(
states:
  hold: {tracks: {.: {x: 7}}}
  open: {length: 0.5, tracks: {.: {x: [0, 8]}}}
  shut: {clip: open, reverse: true})");
    Run(0.5f);
    // The clip has a single value and nothing moves any more, yet what code writes here must be
    // overwritten on the next tick.
    figure->SetLocalPosition(Vec2(2, 0));
    Run(kTick);
    EXPECT_EQ(X(), 7);

    animator->Play("open");
    Run(1);
    EXPECT_EQ(X(), 8);
    // Both states use one clip and stand at their end, but "shut" ends at the clip's start.
    // Whatever is remembered for a still pose has to tell the two apart.
    animator->PlayFrom("shut", 1);
    Run(kTick);
    EXPECT_EQ(X(), 0) << "the same clip ends elsewhere in reverse";
    figure->SetLocalPosition(Vec2(2, 0));
    Run(kTick);
    EXPECT_EQ(X(), 0);
}

TEST_F(AnimatorTest, AHeldPoseTakesBackWhatCodeWroteAndLeavesTheNumbersItDoesNotDrive) {
    // Properties of nodes, members of a component and a member of a record inside it.
    Animate(R"(
states:
  hold: {tracks: {.: {x: 7, Marionette.tint.g: 0.5, strings.slack: 3, loose: true}, Arm: {scale.y: 2, active: true}}})");
    Run(kTick);
    Marionette& marionette = *figure->Get<Marionette>();
    Node& arm = NodeNamed("Arm");
    // The second round repeats the writes after the pose has already been restored once. Only the
    // driven parts come back: in the scale (4, 5, 6) y becomes 2 while 4 and 6 stay as written.
    for (int frame = 0; frame < 2; ++frame) {
        figure->SetLocalPosition(Vec2(2, 3));
        marionette.tint = Color{0.25f, 0.75f, 0, 1};
        marionette.strings.slack = 1;
        marionette.loose = false;
        arm.SetLocalScale(Vec3(4, 5, 6));
        arm.SetActive(false);
        Run(kTick);
        EXPECT_THAT(figure->LocalPosition(), IsNear(Vec3(7, 3, 0)));
        EXPECT_EQ(marionette.tint, (Color{0.25f, 0.5f, 0, 1}));
        EXPECT_EQ(marionette.strings.slack, 3);
        EXPECT_TRUE(marionette.loose);
        EXPECT_THAT(arm.LocalScale(), IsNear(Vec3(4, 2, 6)));
        EXPECT_TRUE(arm.IsSwitchedOn());
    }
}

TEST_F(AnimatorTest, ALayerWaitingOnAParameterSeesEveryChangeToIt) {
    Animate(R"(
parameters: {hit: trigger}
states: {wait: {length: 0.5, go: {struck: {when: hit, after: 1}}}, struck: {}}
layers:
  watch: {states: {armed: {go: {calm: not hit}}, calm: {}}})");
    const auto watch = [&] { return animator->CurrentState(1).name; };
    animator->Fire("hit");
    Run(0.25f);
    EXPECT_TRUE(animator->Flag("hit"));
    EXPECT_EQ(watch(), "armed");
    // Progress 1 of "wait" is reached at 0.5 s. The base layer uses the trigger up on this frame,
    // and the layer above sees it gone within the same frame.
    Run(0.25f);
    EXPECT_EQ(State(), "struck");
    EXPECT_EQ(watch(), "calm") << "the other layer used the trigger up";

    // "struck" leads nowhere, so nothing uses this trigger and the layer stays armed until
    // deactivation resets the parameters.
    animator->Fire("hit");
    animator->Play("armed");
    Run(kTick);
    EXPECT_EQ(watch(), "armed");
    figure->SetActive(false);
    figure->SetActive(true);
    Run(kTick);
    EXPECT_EQ(watch(), "calm") << "deactivating took the trigger back";
}

TEST_F(AnimatorTest, BehavioursBelongToOneAnimatorAndHearTheExitFirst) {
    Animate("states: {a: {behaviours: [Diarist]}, b: {behaviours: {Diarist: {visits: 10}}}}");
    // Cloned before the first frame, the twin enters "a" on the same tick. Both report visit 1, so
    // each animator counts in a behaviour of its own.
    const Ref<Node> twin = Clone(figure);
    Run(kTick);
    animator->FadeTo("b", 1);
    Run(kTick);
    animator->Stop();
    // "leave a" comes as soon as the fade begins, not after its full second, and ahead of "enter
    // b". Stop also counts as leaving a state.
    EXPECT_THAT(*diary, ElementsAre("enter a 1", "enter a 1", "leave a", "enter b 11", "leave b"));
    EXPECT_EQ(State(), "");
}

TEST_F(AnimatorTest, CallsComeOncePerPassInOrderAndBeforeTheStateEnds) {
    Animate(R"(
states:
  round:
    loop: true
    calls: {0: {call: Marionette.Note, with: start}, 0.5: Marionette.Bow, 1: {call: Marionette.Note, with: end}}
  once: {calls: {0.25: {call: Marionette.Note, with: early}, 0.5: Marionette.Bow}, then: back}
  back: {clip: once, reverse: true})");
    // 18 frames of 0.09 s make 1.62 s, and none falls exactly on a call's time. The frame that
    // reaches 1.08 s crosses the seam, so it must give "end" before the "start" of the next round.
    RunFrames(18, 0.09f);
    EXPECT_THAT(*diary, ElementsAre("start", "bow", "end", "start", "bow"));

    diary->clear();
    animator->Play("once");
    Run(3);
    // "back" plays the same clip in reverse and so meets its calls in the opposite order.
    EXPECT_THAT(*diary, ElementsAre("early", "bow", "bow", "early"));
}

TEST_F(AnimatorTest, ACallMayDeactivateItsOwnAnimator) {
    Animate("states: {a: {then: b, calls: {0.25: {call: Node.SetActive, with: false}}}, b: {}}");
    // The call switches the node off while the animator is still handling its frame. That resets
    // the machine, and the rest of the frame must not carry it on to "b".
    Run(0.5f);
    EXPECT_FALSE(figure->IsActive());
    EXPECT_EQ(State(), "a");
}

TEST_F(AnimatorTest, DeactivationResetsAfterTheDisableCallbacksButDisablingDoesNot) {
    Animate("parameters: {open: false}\nstates: {shut: {go: {wide: open}}, wide: {}}");
    animator->SetFlag("open", true);
    Run(kTick);
    animator->SetEnabled(false);
    EXPECT_TRUE(animator->Flag("open"));
    EXPECT_EQ(State(), "wide");

    figure->SetActive(false);
    // The component's own OnDisable still found the flag set, so the reset comes after the disable
    // callbacks. It happens even though the animator was already disabled.
    EXPECT_TRUE(figure->Get<Marionette>()->openWhenDisabled);
    EXPECT_FALSE(animator->Flag("open"));
    EXPECT_EQ(State(), "shut");
}

TEST_F(AnimatorTest, FrozenTimeHoldsAllButUnscaledAnimators) {
    Load(R"(
- {name: World, components: {Animator: {clip: &slide {asset: Clip, tracks: {.: {x: [0, 1]}}}}}}
- {name: Told, components: {Animator: {clip: *slide, unscaledTime: true}}}
- {name: Menu, components: {Canvas: {}}, children: [{name: Badge, components: {Animator: {clip: *slide}}}]})");
    // One clip, shared through the anchor, runs in three places. With time frozen, "Told" moves
    // because it asks for unscaled time, and "Badge" because it lies under a Canvas.
    Clock::SetScale(0);
    Run(1);
    EXPECT_EQ(NodeNamed("World").LocalPosition().x, 0);
    EXPECT_EQ(NodeNamed("Told").LocalPosition().x, 1);
    EXPECT_EQ(NodeNamed("Badge").LocalPosition().x, 1);
}

TEST_F(AnimatorTest, AStatesClipIsAnAssetOfTheStatesName) {
    Animate("parameters: {open: false}\nstates: {a: {}, wave: {length: 3}}");
    // A state's clip is addressed by the machine's path, a # and the state's name.
    const Ref<Clip> clip = Assets::Load<Clip>("animation/test#wave");
    EXPECT_EQ(clip->Name(), "wave");
    EXPECT_EQ(clip->Length(), 3);

    // Unknown names are reported as errors, and the calls still return.
    animator->Play("wvae");
    animator->Fire("typo");
    ExpectError("no state is named \"wvae\"");
    EXPECT_TRUE(Logged("no parameter is named \"typo\""));
}

TEST_F(AnimatorTest, TheContentCheckNamesWhatLeadsNowhere) {
    // Each pair holds the body of a state "a" and a part of the message it must lead to.
    const std::pair<const char*, const char*> faults[] = {
        {"{tracks: {Leg: {x: 1}}}", "no node \"Leg\""},
        {"{tracks: {.: {wobble: 1}}}", "\"wobble\" of"},
        {"{tracks: {.: {tint.q: 1}}}", "\"tint.q\" of"},
        {"{tracks: {.: {strings: 1}}}", "cannot be animated"},
        {"{tracks: {.: {x: {1: 0, 0.5: 1}}}}", "times must rise"},
        {"{length: 1, calls: {2: Marionette.Bow}}", "past the end"},
        {"{calls: {0: Marionette.Curtsy}}", "no operation 'Curtsy'"},
        {"{calls: {0: {target: ./Leg, call: Marionette.Bow}}}", "no node at './Leg'"},
        {"{then: b}", "no state is named \"b\""},
        {"{go: {a: open}}", "no parameter is named \"open\""},
        {"{behaviours: [Marionette]}", "is no state behaviour"},
        {"{lenght: 2}", "no field 'lenght'"}};
    std::string scene;
    for (const auto& fault : faults) {
        // Doubled braces come out as single ones, and the lone pair takes the fault. Each fault
        // gets a node of its own, so one cannot hide another.
        scene += fmt::format(
            "- components: {{Marionette: {{}}, Animator: {{machine: {{asset: StateMachine, states: {{a: {}}}}}}}}}\n",
            fault.first);
    }
    WriteFile("scenes/faults.yaml", scene);
    ContentCheck::Run();
    // A count of exactly 1 means that a fault is neither missed nor reported twice.
    for (const auto& fault : faults) EXPECT_EQ(ExpectError(fault.second), 1) << fault.first;
}

TEST_F(AnimatorTest, SteadyPlayAllocatesNothing) {
    Animate(R"(
parameters: {pace: 0.5}
states:
  a: {length: 0.25, tracks: {Arm: {rotation: [0, 9], active: false}}, then: b}
  b: {blend: pace, clips: {0: a, 1: {tracks: {.: {tint.a: [0, 1]}}}}, then: a})");
    // This stretch is not counted, so whatever is set up on first entering the states may
    // allocate. From then on, playing, blending and changing states must not.
    Run(2);
    const std::size_t before = AllocationCount();
    Run(2);
    EXPECT_EQ(AllocationCount(), before);
}

TEST_F(AnimatorTest, TheClipPlayerFadesAtOnceOrAfterWhatIsPlaying) {
    figure = Load(R"(
components:
  ClipPlayer:
    clips:
      sit: {asset: Clip, tracks: {.: {x: 2}}}
      pant: {asset: Clip, loop: true, tracks: {.: {x: 6}}}
      walk: {asset: Clip, loop: true, tracks: {.: {x: -2}}})");
    ClipPlayer& player = *figure->Get<ClipPlayer>();
    player.SetClipSpeed("sit", 2);
    player.FadeTo("sit", 0.1f);
    player.Queue("pant", 0.5f);
    // At double speed "sit" lasts 0.5 s, and the queued clip starts its fade only then. Another
    // 0.25 s is half of that fade, so x is midway between 2 and 6.
    Run(0.5f);
    EXPECT_EQ(X(), 2);
    Run(0.25f);
    EXPECT_FLOAT_EQ(X(), 4);

    player.Queue("sit", 0);
    // Fading at once also drops what was queued: after 3 s "walk" still plays and "sit" has not
    // come up.
    player.FadeTo("walk", 0.25f);
    Run(3);
    EXPECT_EQ(player.CurrentClip(), "walk");
    EXPECT_EQ(X(), -2);

    player.FadeTo("fly", 0);
    ExpectError("no clip is named \"fly\"");
}

TEST_F(AnimatorTest, ASkeletonDressesItsBonesAndMirrorsTheirMovement) {
    figure = Load(R"(
scale: 2
components:
  Skeleton: {material: {asset: Material}, sortingOrder: 4, pictures: {Hat: art/dog/star.svg}, tints: {fur: "#ff0000"}}
  Animator: {clip: {asset: Clip, tracks: {Paw: {x: 1}}}}
children:
  - {name: Paw, tag: fur, components: {PictureDrawer: {}}}
  - {name: Hat, active: false, components: {PictureDrawer: {}}})");
    Skeleton& skeleton = *figure->Get<Skeleton>();
    EXPECT_EQ(On<PictureDrawer>("Paw")->color, (Color{1, 0, 0, 1}));
    // The picture is matched by the node's name and the tint by its tag. "Hat" is inactive and
    // gets its picture, material and order all the same.
    EXPECT_EQ(On<PictureDrawer>("Hat")->picture->Name(), "star");
    EXPECT_EQ(On<PictureDrawer>("Hat")->material, skeleton.material);
    EXPECT_EQ(On<PictureDrawer>("Hat")->sortingOrder, 4);

    skeleton.SetMirrored(true);
    // Setting the same value twice must not flip the figure back. The paw's x of 1, doubled by the
    // scale and mirrored, ends at -2.
    skeleton.SetMirrored(true);
    Run(kTick);
    EXPECT_FLOAT_EQ(NodeNamed("Paw").Position().x, -2);
}

}  // namespace
}  // namespace engine
