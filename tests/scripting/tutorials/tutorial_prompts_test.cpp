/*
 * Tests the button prompts of a tutorial zone and the hand that demonstrates gestures. A prompt
 * needs both a connected pad and an active tutorial mode, whose flags are static and so shared by
 * all triggers. The hand runs timed moves and fades, one move at a time, and calls back when a
 * move ends. Tests of the hand therefore check a point in time before the expected end and one
 * after it.
 */
#include "engine/animation/animator.h"
#include "engine/input/virtual_devices.h"
#include "engine/render/drawer.h"
#include "engine/scene/clock.h"
#include "hero/camera/stage_test.h"
#include "scripting/tutorials/tutorial_cursor.h"
#include "scripting/tutorials/tutorial_trigger.h"

namespace Ruvek {
namespace {

using engine::Vec2;
using engine::Vec3;

class TutorialPromptTest : public StageTest {
protected:
    // Runs frames first, so that a pad or flag changed just before has taken effect. Each call
    // thus moves time on. The result is null while no prompt is shown.
    engine::Ref<engine::Animator> Prompt() {
        RunFrames(3);
        return NodeNamed("Prompt").FindBelow<engine::Animator>();
    }
};

TEST_F(TutorialPromptTest, ThePromptComesAndGoesWithThePadAndTheZone) {
    LoadStage();
    const auto tutorial = Load("{from: tutorial/movement}")->Get<TutorialTrigger>();
    tutorial->ShowMoveRightButton(false);
    // The request is remembered in the flags, but without a pad there is nothing to see.
    EXPECT_FALSE(Prompt());
    EXPECT_TRUE(*TutorialTrigger::showMoveRightButton);
    EXPECT_TRUE(*TutorialTrigger::tutorialMode);
    {
        const engine::VirtualPad pad;
        EXPECT_EQ(Prompt()->CurrentState().name, "moveRight");
        tutorial->ShowJumpButton(false);
        EXPECT_FALSE(*TutorialTrigger::showJumpButtonButton);
        EXPECT_EQ(Prompt()->CurrentState().name, "moveRight");
        // The jump prompt takes the place of the one for moving.
        tutorial->ShowJumpButton(true);
        EXPECT_EQ(Prompt()->CurrentState().name, "jump");
    }
    EXPECT_FALSE(Prompt());

    // Leaving the zone ends the tutorial mode, so the pad connected below brings no prompt back.
    PutHero({6, 0.02f});
    RunSeconds(0.1f);
    const engine::VirtualPad pad;
    EXPECT_FALSE(Prompt());
    EXPECT_FALSE(*TutorialTrigger::tutorialMode);
}

TEST_F(TutorialPromptTest, TheSlowingPromptIsNeverRestarted) {
    LoadStage();
    const auto tutorial = Load("{from: tutorial/movement, position: [9, 0]}")->Get<TutorialTrigger>();
    // An optional lets the pad be disconnected in the middle of the test, which a plain local
    // could not do.
    std::optional<engine::VirtualPad> pad(std::in_place);
    RunFrames(3);
    tutorial->ShowSlowerPlatformTutorial();
    const auto prompt = Prompt();
    tutorial->ShowSlowerPlatformTutorial();
    pad.reset();
    // The same object, not merely a similar one: neither the second request nor the loss of the
    // pad has replaced it.
    EXPECT_EQ(Prompt(), prompt);
    tutorial->SetTutorialMode(false);
    EXPECT_FALSE(Prompt());
    // The reference kept from before turns null once the prompt is destroyed.
    EXPECT_FALSE(prompt);
}

class TutorialCursorTest : public EngineTest {
protected:
    void LoadHand(bool unscaledTime = false) {
        hand = Load(fmt::format("{{from: tutorial/hand, position: [0, 0, -1], components: {{TutorialCursor: "
                                "{{unscaledTime: {}}}}}}}",
                                unscaledTime))
                   ->Get<TutorialCursor>();
    }
    // Captures the word by value, because the callback runs long after this function has returned.
    static TinyTween::TinyTweenDelegate Note(std::string word) {
        return [word](TinyTween&) { Tally::Note(word); };
    }

    engine::Ref<TutorialCursor> hand;
};

TEST_F(TutorialCursorTest, EveryGestureButHidingShowsTheHand) {
    LoadHand();
    const auto alpha = [&] { return On<engine::Drawer>("Hand")->color.a; };
    for (const char* gesture : {"Show", "Idle", "Tap", "DoubleTap", "MouseDown", "MouseUp"}) {
        // Hides the hand before each gesture, so that an alpha of 1 can only come from the
        // gesture. The waits of 0.15 s outlast the fades of 0.1 s.
        hand->Hide(0.1f);
        RunSeconds(0.15f);
        EXPECT_EQ(alpha(), 0);
        hand->GetNode().Send(gesture, 0.1f);
        RunSeconds(0.15f);
        EXPECT_EQ(alpha(), 1) << gesture;
    }
}

TEST_F(TutorialCursorTest, ANewMoveCutsOffTheOldOneEvenWhileTimeIsFrozen) {
    LoadHand(true);
    engine::Clock::SetScale(0);
    // With the clock's scale at 0 the hand moves only because it was loaded with unscaledTime.
    hand->MoveTo(Vec3(4, 0, 5), 1, Note("first"));
    RunSeconds(0.5f);
    hand->MoveTo(Vec3(0, 3, 5), 1, Note("second"));
    // An empty target is ignored: it neither stops the second move nor calls back.
    hand->MoveTo(engine::Ref<engine::Node>(), 0.1f, Note("nowhere"));
    // The second move takes 1 s, so it is unfinished here and done after the next 0.5 s.
    RunSeconds(0.9f);
    EXPECT_EQ(Tally::Take(), "");
    RunSeconds(0.5f);
    EXPECT_EQ(Tally::Take(), "second");
    // The hand keeps its own depth of -1 although the destination had 5.
    EXPECT_THAT(hand->GetNode().Position(), IsNear(Vec3(0, 3, -1)));
}

TEST_F(TutorialCursorTest, FollowsATargetThatMovesAndOutlastsOneThatGoes) {
    LoadHand();
    const auto target = Load("{name: Box, position: [2, 0]}");
    hand->MoveTo(target, Vec3(0, 1, 0), 1, Note("there"));
    RunSeconds(0.5f);
    // Half way through, the goal shifts from (2, 1) to (6, 1), the target's place plus the offset.
    target->SetPosition(Vec2(6, 0));
    RunSeconds(0.6f);
    EXPECT_THAT(hand->GetNode().Position2D(), IsNear(Vec2(6, 1)));

    hand->MoveTo(target, 1, Note("gone"));
    RunSeconds(0.5f);
    // The hand is then half way from (6, 1) down to (6, 0). It stays near (6, 0.5), yet the
    // callback still comes when the time is up.
    engine::DestroyNow(target);
    RunSeconds(0.6f);
    EXPECT_THAT(hand->GetNode().Position2D(), IsWithin(0.05f, Vec2(6, 0.5f)));
    EXPECT_EQ(Tally::Take(), "there gone");
}

}  // namespace
}  // namespace Ruvek
