/*
 * Plays short dialogs and checks when a bubble shows, closes and leads on, and which ending is
 * told. Talk loads a dialog with a greeting and a question and keeps it in talk, where Line, Hello
 * and Answer look up its parts. The lines are written under an inactive node but looked up under
 * MHolder and the message's number, so the lookups follow a StartDialog. Closing a tapped bubble
 * takes between 0.15 and 0.25 s, and the short waits are built around that.
 */
#include "engine/scene/clock.h"
#include "scripting/dialogs/dialog.h"
#include "scripting/dialogs/dialog_answer_trigger.h"
#include "scripting/dialogs/dialog_message_holder.h"
#include "support/game_test.h"
#include "support/tally.h"

namespace Ruvek {
namespace {

/// The owl greets, then asks; the dog answers from below. Bubbles come from the shipped templates, so that closing
/// one takes its animation's time.
class Dialogs : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Play();
    }

    engine::Ref<Dialog> Talk(std::string_view answers = "[{answer: ./Lines/No}, {answer: ./Lines/Yes, correct: true}]",
                             std::string_view greeter = "owl") {
        talk = Load(fmt::format(R"(
position: [3, 0]
components:
  Dialog:
    dialogAsset:
      asset: DialogAsset
      characters: [owl]
      wrongAnswerHolder: dialogs/wrong_answer
      messages:
        - {{character: {}, messageHolder: ./Lines/Hello, delay: 2}}
        - {{type: QUESTION, character: owl, messageHolder: ./Lines/Ask, answeringCharacter: dog, answers: {}}}
    characters:
      - {{character: owl, transform: ./Owl}}
      - {{character: dog, transform: ./Dog, placementRadius: 2}}
    onDialogFailed: {{call: Tally.Note, with: failed}}
    onDialogCompleted: {{call: Tally.Note, with: done}}
children:
  - {{name: Owl, position: [2, 0]}}
  - {{name: Dog}}
  - name: Lines
    active: false
    children:
      - {{name: Hello, from: dialogs/message}}
      - {{name: Ask, from: dialogs/message}}
      - {{name: No, from: dialogs/answer}}
      - {{name: Yes, from: dialogs/answer}}
)",
                                greeter, answers))
                   ->Get<Dialog>();
        return talk;
    }
    // The node must exist, though it may be hidden: tests ask it whether it is active.
    engine::Node& Line(std::string_view path) { return *talk->GetNode().Find(path); }
    DialogMessageHolder& Hello() { return *Line("MHolder 0/Hello").Get<DialogMessageHolder>(); }
    DialogAnswerTrigger& Answer(std::string_view name) {
        return *Line(fmt::format("MHolder 1/{}", name)).Get<DialogAnswerTrigger>();
    }

    engine::Ref<Dialog> talk;
};

TEST_F(Dialogs, ABubbleHiddenWhileItClosesStillAnswersTheNextTimeItShows) {
    Talk()->StartDialog();
    // A tap just before the greeting runs out.
    RunSeconds(1.9f);
    Hello().SkipMessage();
    RunSeconds(0.15f);
    // The greeting's 2 s ran out while the tapped bubble was still closing, so the question is up
    // before the closing could end.
    ASSERT_TRUE(Line("MHolder 1/Ask").IsActive());
    // A wrong answer, and the right one before the first has closed.
    Answer("No").SelectAnswer();
    RunSeconds(0.1f);
    Answer("Yes").SelectAnswer();
    RunSeconds(1.5f);
    // Only the first answer counts, though the right one came 0.1 s later, before the wrong one
    // had closed.
    EXPECT_EQ(Tally::Take(), "failed");

    talk->StartDialog();
    RunFrames();
    // This bubble was hidden in mid-close last time and must take a tap again.
    Hello().SkipMessage();
    RunSeconds(0.3f);
    ASSERT_TRUE(Line("MHolder 1/Ask").IsActive());
    Answer("Yes").SelectAnswer();
    RunSeconds(1.5f);
    EXPECT_EQ(Tally::Take(), "done");
    EXPECT_TRUE(talk->completed);
}

TEST_F(Dialogs, AnEndingAskedForDuringAMessageStopsItAndEndsOnce) {
    Talk()->StartDialog();
    RunSeconds(0.5f);
    talk->DialogCompleted();
    RunSeconds(0.5f);
    talk->DialogCompleted();
    // Longer than the greeting's delay of 2 s, so a message left running would have shown the
    // question.
    RunSeconds(3);
    EXPECT_EQ(Tally::Take(), "done");
    EXPECT_FALSE(Line("MHolder 0/Hello").IsActive());
    EXPECT_FALSE(Line("MHolder 1/Ask").IsActive());
}

TEST_F(Dialogs, ALoneAnswerStandsStraightAboveTheDogAndAMissingSpeakerIsNoFault) {
    Talk("[{answer: ./Lines/Yes, correct: true}]", "nobody")->StartDialog();
    RunFrames();
    EXPECT_TRUE(Line("MHolder 0/Hello").IsActive());
    Hello().SkipMessage();
    RunSeconds(0.3f);
    const engine::Vec2 place = Line("MHolder 1/Yes").Position2D();
    // The dog's node is at the dialog's own place, (3, 0), and a single answer goes straight up by
    // the radius of 2.
    EXPECT_NEAR(place.x, 3, 1e-4f);
    EXPECT_NEAR(place.y, 2, 1e-4f);
    Answer("Yes").SelectAnswer();
    RunSeconds(1.5f);
    EXPECT_EQ(Tally::Take(), "done");
}

TEST_F(Dialogs, AMessageStaysForItsDelayTimesTheDialogsAndWithoutOneUntilTapped) {
    struct Case {
        float messageDelay;
        float timeScale;
        bool movesOnAlone;
    };
    // The factor works on the message's own delay of 2. With time stopped, or with a factor of -1
    // or 0, the greeting waits for a tap.
    for (const Case& c : {Case{1.5f, 1, true}, Case{1.5f, 0, false}, Case{-1, 1, false}, Case{0, 1, false}}) {
        SCOPED_TRACE(c.messageDelay);
        Talk()->messageDelay = c.messageDelay;
        talk->StartDialog();
        engine::Clock::SetScale(c.timeScale);
        // The greeting's delay of 2 makes 3 s at 1.5.
        RunSeconds(2.9f);
        EXPECT_TRUE(Line("MHolder 0/Hello").IsActive());
        RunSeconds(0.2f);
        EXPECT_EQ(Line("MHolder 1/Ask").IsActive(), c.movesOnAlone);
        // The scale outlives the dialog, so it goes back to 1 before the closing is timed and the
        // next case loads.
        engine::Clock::SetScale(1);
        if (!c.movesOnAlone) {
            Hello().SkipMessage();
            RunSeconds(0.15f);
            EXPECT_FALSE(Line("MHolder 1/Ask").IsActive()) << "only once the bubble has closed";
            RunSeconds(0.1f);
            EXPECT_TRUE(Line("MHolder 1/Ask").IsActive());
        }
        engine::Destroy(talk->GetNode());
        RunFrames();
    }
}

TEST_F(Dialogs, AMessageFiresTheFirstEventOfItsExactName) {
    const auto dialog = Load(R"(
components:
  Dialog:
    dialogAsset:
      asset: DialogAsset
      characters: [owl]
      messages:
        - {character: owl, messageHolder: ./Lines/One, delay: 0.5, eventName: wave}
        - {character: owl, messageHolder: ./Lines/Two, delay: 0.5, eventName: Wave}
    characters: [{character: owl, transform: ./Owl}]
  DialogEvents:
    m_Events:
      - {eventName: wave, events: {call: Tally.Note, with: first}}
      - {eventName: wave, events: {call: Tally.Note, with: second}}
children:
  - {name: Owl}
  - name: Lines
    active: false
    children:
      - {name: One, from: dialogs/message}
      - {name: Two, from: dialogs/message}
)")
                            ->Get<Dialog>();
    dialog->StartDialog();
    // The event is told within StartDialog, before a frame has run, and only by the first of the
    // two entries with that name.
    EXPECT_EQ(Tally::Take(), "first");
    RunSeconds(0.6f);
    // Wave differs from wave by case, so the second message fires nothing and logs an error
    // instead.
    EXPECT_EQ(Tally::Take(), "");
    EXPECT_EQ(ExpectError("Attached DialogEvents script doesn't contain event 'Wave'!"), 1);
}

}  // namespace
}  // namespace Ruvek
