/*
 * Runs a conversation one message at a time. Waking copies the script, swaps its bubble templates
 * for hidden instances and ties arrows to the speakers. StartDialog() shows message 0; from then
 * on NextMessage() hides the current message and shows the following one, called by a timer, a
 * skip or a correct answer, until none is left and DialogCompleted() takes over. `questionCounter`
 * holds the place, and the coroutine handles decide what input counts: a running timer allows
 * skipping, an ending blocks everything, and neither lets a question be answered. OnFrame() keeps
 * the bubbles above their characters and handles selection by keys.
 */
#include "scripting/dialogs/dialog.h"

#include <algorithm>
#include <cctype>

#include "core/flow/scene_manager.h"
#include "engine/audio/sound_emitter.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "engine/content/type.h"
#include "engine/physics/collider.h"
#include "engine/scene/clock.h"
#include "hero/animation/rvk_animation_controller.h"
#include "hero/input/player_input.h"
#include "hero/rvk_character_controller.h"
#include "scripting/audio/audio_play_random.h"
#include "scripting/dialogs/dialog_answer_trigger.h"
#include "scripting/dialogs/dialog_events.h"
#include "scripting/dialogs/dialog_message_holder.h"
#include "visuals/ropes/animated_rope.h"
#include "visuals/ropes/animated_rope_handle.h"

namespace Ruvek {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vec3;

// Shared by both endings. IsEnding() holds for this long, so neither a skip nor an answer gets
// through.
constexpr float kEndingSeconds = 1;
constexpr std::string_view kHeroName = "ruvek";
constexpr std::string_view kVoiceGroup = "Objects";

// Ignores case, so "Ruvek" matches too. Only `name` is lowered, so `kHeroName` has to stay in
// lower case. Taking `unsigned char` keeps negative values away from std::tolower.
bool IsHero(std::string_view name) {
    return std::ranges::equal(name, kHeroName, {}, [](unsigned char letter) { return std::tolower(letter); });
}

// Played in addition to the message's own clip. A missing player, controller or source just means
// silence.
void PlayHeroTalk() {
    const Ref<RVKCharacterController> hero = SceneManager::GetPlayer();
    if (!hero || !hero->rvkAnimationController) return;
    if (const Ref<AudioPlayRandom>& talk = hero->rvkAnimationController->talkAudioSource) talk->PlayRandom();
}

void PutUnder(Node& parent, Node& child, Vec3 localPosition = Vec3(0)) {
    child.SetParent(parent);
    child.SetLocalPosition(localPosition);
}

/// Replaces a bubble's template by a hidden copy that belongs to `owner`.
template <class Bubble>
void Instantiate(Ref<Bubble>& bubble, Dialog& owner, Node& parent) {
    // An empty reference stays empty, which is how an answer's bubble or the wrong-answer bubble
    // can be left out.
    if (!bubble) return;
    bubble = engine::Clone(bubble, {.parent = parent, .position = parent.Position()});
    bubble->targetDialog = owner;
    bubble->GetNode().SetActive(false);
}

void ShowAnswers(const DialogMessage& message, bool shown) {
    for (const DialogAnswer& choice : message.answers) {
        if (choice.answer) choice.answer->GetNode().SetActive(shown);
    }
}

}  // namespace

RUVEK_REGISTER(Dialog);

// `voice` is not listed because PrepareObjects() creates the emitter on waking.
void DialogCharacter::Describe(engine::Type<DialogCharacter>& type) {
    type.Field("character", &DialogCharacter::character)
        .Field("transform", &DialogCharacter::transform)
        .Field("arrowTransform", &DialogCharacter::arrowTransform)
        .Field("placementRadius", &DialogCharacter::placementRadius)
        .Field("onCharacterStartTalking", &DialogCharacter::onCharacterStartTalking)
        .Field("onCharacterStopTalking", &DialogCharacter::onCharacterStopTalking);
}

void Dialog::Describe(engine::Type<Dialog>& type) {
    type.Field("dialogAsset", &Dialog::dialogAsset)
        .Field("characters", &Dialog::characters)
        .Field("messageDelay", &Dialog::messageDelay)
        .Field("placementRadius", &Dialog::placementRadius)
        .Field("minAngle", &Dialog::minAngle)
        .Field("completed", &Dialog::completed)
        .Field("onDialogStarted", &Dialog::onDialogStarted)
        .Field("onMessageShow", &Dialog::onMessageShow)
        .Field("onQuestionAnswered", &Dialog::onQuestionAnswered)
        .Field("onDialogFailed", &Dialog::onDialogFailed)
        .Field("onDialogCompleted", &Dialog::onDialogCompleted)
        .Property("selectedAnswerIndex", &Dialog::selectedAnswerIndex, &Dialog::SetSelectedAnswerIndex)
        .Operation("StartDialog", &Dialog::StartDialog)
        .Operation("DialogCompleted", &Dialog::DialogCompleted)
        .Operation("DialogFailed", &Dialog::DialogFailed)
        .Operation("SkipMessageDelay", &Dialog::SkipMessageDelay);
}

void Dialog::OnWake() {
    // PrepareObjects() overwrites bubble references inside the script, so it must work on a copy;
    // otherwise the templates in `dialogAsset` would be lost.
    dialog = engine::Clone(dialogAsset);
    PrepareObjects();
}

void Dialog::OnDestroy() {
    engine::Destroy(dialog);
}

void Dialog::PrepareObjects() {
    wrongAnswer = dialog->wrongAnswerHolder;
    Instantiate(wrongAnswer, *this, GetNode());
    for (const std::string& name : dialog->characters) {
        DialogCharacter* speaker = GetCharacter(name);
        // A name without an entry in `characters`, or without a node, gets no voice, and Speak()
        // plays no clip for it.
        if (!speaker || !speaker->transform) continue;
        speaker->voice = speaker->transform->Add<engine::SoundEmitter>();
        speaker->voice->group = kVoiceGroup;
    }
    for (int i = 0; i < dialog->messages.Count(); ++i) PrepareMessage(i);
}

void Dialog::PrepareMessage(int index) {
    DialogMessage& message = dialog->messages[index];
    Node& holder = *Node::Create(fmt::format("MHolder {}", index), GetNode());
    Instantiate(message.messageHolder, *this, holder);
    for (DialogAnswer& choice : message.answers) Instantiate(choice.answer, *this, holder);

    // Every message needs a holder template, since the holder is dereferenced here and whenever
    // the message is shown or hidden.
    DialogMessageHolder& bubble = *message.messageHolder;
    const DialogCharacter* speaker = GetCharacter(message.character);
    bubble.bubbleArrow = SpawnBubbleArrow(bubble.GetNode(), speaker);
    if (speaker && speaker->transform) {
        bubble.targetTransform = speaker->transform;
        bubble.GetNode().SetPosition(speaker->transform->Position());
    }
    const Ref<engine::Collider> collider = bubble.Get<engine::Collider>();
    // A question is answered through its answers' bubbles, so its own bubble takes no presses.
    if (collider && message.type == DialogMessageType::QUESTION) collider->SetEnabled(false);
}

// The rope has three handles: 0 sits on the bubble, 1 in the middle, and 2 under the speaker's
// arrow node, so that end follows the speaker. The place given to handle 1 is only a start,
// because DialogBubble::BendArrow() moves it again.
Ref<AnimatedRope> Dialog::SpawnBubbleArrow(Node& parent, const DialogCharacter* speaker) {
    if (!speaker || !speaker->transform || !speaker->arrowTransform) return {};
    const Ref<AnimatedRope> bubbleArrowPrefab = engine::Resources::Load<AnimatedRope>(BUBBLE_ARROW_PATH);
    const Ref<AnimatedRope> arrow = engine::Clone(bubbleArrowPrefab, {.parent = parent, .position = parent.Position()});
    const Vec3 toBubble = engine::Normalized(parent.Position() - speaker->arrowTransform->Position());
    PutUnder(parent, arrow->_handles[0]->GetNode());
    PutUnder(parent, arrow->_handles[1]->GetNode(), toBubble);
    PutUnder(*speaker->arrowTransform, arrow->_handles[2]->GetNode());
    return arrow;
}

DialogCharacter* Dialog::GetCharacter(std::string_view name) {
    const auto found = std::ranges::find(characters, name, &DialogCharacter::character);
    return found == characters.end() ? nullptr : &*found;
}

void Dialog::StartDialog() {
    // Both tests are needed: DialogCompleted() and DialogFailed() can start an ending without a
    // start, while `_dialogStarted` stays set during the ending events, when no coroutine handle
    // is held any more.
    if (_dialogStarted || IsBusy()) return;
    _dialogStarted = true;
    // The first message is already up when `onDialogStarted` fires, so its `onMessageShow` comes
    // earlier.
    ActivateQuestion(0);
    onDialogStarted();
}

void Dialog::ActivateQuestion(int counter) {
    const DialogMessage& message = dialog->messages[counter];
    currentMessage = &message;
    message.messageHolder->GetNode().SetActive(true);
    if (message.type == DialogMessageType::QUESTION) {
        ShowAnswers(message, true);
    } else {
        // Only a plain message gets a timer, e.g. a delay of 2 with a `messageDelay` of 1.5 waits
        // 3 seconds. A question leaves the handle empty, which makes IsBusy() false and so lets
        // AnswerCheck() accept an answer.
        activeMessageCoroutine = StartRoutine(NextMessageCoroutine(message.delay * messageDelay));
    }
    // Must come before UpdateMessagePositions(), which places the bubbles by the two characters
    // set here.
    Speak(message);
    onMessageShow(message);
    UpdateMessagePositions();
    TryCallEvent(message.eventName);
}

void Dialog::Speak(const DialogMessage& message) {
    const DialogCharacter* speaker = GetCharacter(message.character);
    // A message whose name is unknown gives a null speaker. That counts as a change too, so the
    // previous speaker is told to stop.
    if (speaker != talkingCharacter) {
        if (talkingCharacter) talkingCharacter->onCharacterStopTalking();
        if (speaker) speaker->onCharacterStartTalking();
    }
    talkingCharacter = speaker;
    answeringCharacter = GetCharacter(message.answeringCharacter);
    if (!speaker) return;
    if (IsHero(speaker->character)) PlayHeroTalk();
    if (speaker->voice) speaker->voice->PlayOnce(message.audioClip);
}

void Dialog::TryCallEvent(const std::string& eventName) {
    if (eventName.empty()) return;
    if (const Ref<DialogEvents> events = Get<DialogEvents>(); !events) {
        engine::Log::Error("Dialog don't have attached a DialogEvents script. Script event '{}' wasn't called!",
                           eventName);
    } else if (!events->callEvent(eventName)) {
        engine::Log::Error("Attached DialogEvents script doesn't contain event '{}'!", eventName);
    }
}

void Dialog::DeactivateQuestion(int counter) {
    // `currentMessage` is left pointing at the hidden message, so it is null only until a message
    // has first been shown or hidden.
    currentMessage = &dialog->messages[counter];
    currentMessage->messageHolder->GetNode().SetActive(false);
    ShowAnswers(*currentMessage, false);
}

// With a delay of zero or less the loop never ends by itself. The handle keeps running, so
// CanSkipMessage() stays true and SkipMessageDelay() is the way on.
engine::Routine Dialog::NextMessageCoroutine(float delay) {
    while (delay <= 0) co_await engine::EndOfFrame();
    co_await engine::Seconds(delay);
    // Cleared before NextMessage(), which may store the next message's timer in the same handle;
    // clearing it afterwards would lose that timer.
    activeMessageCoroutine = {};
    NextMessage();
}

void Dialog::SkipMessageDelay() {
    if (!CanSkipMessage()) return;
    // Without this the old timer would fire later and skip a second message.
    StopRoutine(activeMessageCoroutine);
    NextMessage();
}

void Dialog::NextMessage() {
    DeactivateQuestion(questionCounter);
    // With 3 messages, counter 1 moves on to 2, and counter 2 ends the conversation. The counter
    // then stays at 2 until the ending resets it.
    if (questionCounter + 1 < dialog->messages.Count()) {
        ActivateQuestion(++questionCounter);
    } else {
        DialogCompleted();
    }
}

const DialogAnswer* Dialog::FindAnswer(const DialogAnswerTrigger& bubble) const {
    for (const DialogAnswer& choice : dialog->messages[questionCounter].answers) {
        // Compares identity, as each answer has its own bubble instance. Only the current message
        // is searched, so a bubble of another question is not found.
        if (choice.answer.Get() == &bubble) return &choice;
    }
    return nullptr;
}

void Dialog::AnswerCheck(const DialogAnswerTrigger& bubble) {
    // Checked again although SelectAnswer() did so, because the closing animation runs in between
    // and another answer may have failed the dialog meanwhile.
    if (IsBusy()) return;
    if (const DialogAnswer* choice = FindAnswer(bubble); !choice) {
        engine::Log::Info("Answer not found");
    } else if (choice->correct) {
        QuestionAnswered();
    } else {
        DialogFailed();
    }
}

void Dialog::QuestionAnswered() {
    onQuestionAnswered(questionCounter);
    if (!IsEnding()) NextMessage();  // A listener may have ended the conversation.
}

void Dialog::DialogFailed() {
    if (activeFailedCoroutine.IsRunning()) return;
    // Otherwise the timer could bring up the next message during the ending.
    StopRoutine(activeMessageCoroutine);
    activeFailedCoroutine = StartRoutine(DialogFailedCoroutine());
}

engine::Routine Dialog::DialogFailedCoroutine() {
    engine::Log::Info("Dialog failed");
    DeactivateQuestion(questionCounter);
    if (wrongAnswer) {
        PlaceAbove(talkingCharacter, *wrongAnswer);
        wrongAnswer->GetNode().SetActive(true);
    }
    co_await engine::Seconds(kEndingSeconds);
    // From here on IsEnding() is false, but `_dialogStarted` still blocks a restart from within
    // the event. The counter is reset only after the event, which reports it.
    activeFailedCoroutine = {};
    if (wrongAnswer) wrongAnswer->GetNode().SetActive(false);
    onDialogFailed(questionCounter);
    questionCounter = 0;
    _dialogStarted = false;
}

void Dialog::DialogCompleted() {
    if (activeCompleteCoroutine.IsRunning()) return;
    StopRoutine(activeMessageCoroutine);
    activeCompleteCoroutine = StartRoutine(DialogCompletedCoroutine());
}

engine::Routine Dialog::DialogCompletedCoroutine() {
    co_await engine::Seconds(kEndingSeconds);
    activeCompleteCoroutine = {};
    // After the last message this merely repeats the hiding. When DialogCompleted() is called
    // midway, the message stays visible for the ending's second and is hidden here. Nothing is
    // hidden if no message was ever reached.
    if (currentMessage) DeactivateQuestion(questionCounter);
    // Set before the event, so listeners already read it as true.
    completed = true;
    onDialogCompleted();
    _dialogStarted = false;
    questionCounter = 0;
}

void Dialog::OnFrame() {
    UpdateMessagePositions();
    UpdateAnswerSelection();
}

void Dialog::UpdateMessagePositions() {
    if (!currentMessage) return;
    PlaceAbove(talkingCharacter, *currentMessage->messageHolder);
    if (currentMessage->type != DialogMessageType::QUESTION) return;

    const int count = currentMessage->answers.Count();
    // Two answers at 45 degrees give a fan of 90 and stand at 45 and -45. Three give 135 and stand
    // at 67.5, 0 and -67.5. A single answer stands straight above.
    const float fan = count > 1 ? static_cast<float>(count) * minAngle : 0;
    for (int i = 0; i < count; ++i) {
        const float along = engine::InverseLerp(0, static_cast<float>(count - 1), static_cast<float>(i));
        if (const auto& bubble = currentMessage->answers[i].answer) {
            PlaceAbove(answeringCharacter, *bubble, engine::Lerp(fan / 2, -fan / 2, along));
        }
    }
}

void Dialog::PlaceAbove(const DialogCharacter* character, engine::Component& bubble, float degrees) const {
    if (!character || !character->transform) return;
    const float radians = engine::ToRadians(degrees);
    // 0 degrees gives (0, 1, 0) and 90 gives (-1, 0, 0), so the first answer of a fan stands
    // furthest left. The distance is the product of both radii, e.g. 2 * 1.5 = 3.
    const Vec3 direction(-std::sin(radians), std::cos(radians), 0);
    bubble.GetNode().SetPosition(character->transform->Position() +
                                 direction * character->placementRadius * placementRadius);
}

bool Dialog::HearsKeys() {
    return engine::Clock::Delta() > 0;
}

void Dialog::UpdateAnswerSelection() {
    if (!currentMessage || currentMessage->answers.empty()) {
        selectedDialogAnswer = nullptr;
        return;
    }
    const bool byFocus = PlayerInput::focusable();
    // While paused the choice is kept but cannot be moved or submitted.
    if (byFocus && HearsKeys()) SteerSelection();
    for (const DialogAnswer& choice : currentMessage->answers) {
        // Written for every answer each frame, so moving the choice or losing `focusable` also
        // clears the old mark.
        if (choice.answer) choice.answer->selected = byFocus && &choice == selectedDialogAnswer;
    }
}

void Dialog::SteerSelection() {
    const InputPlayer player = PlayerInput::Get();
    // With nothing chosen, this frame only selects the first answer; a Submit pressed in it is not
    // acted on.
    if (const int index = selectedAnswerIndex(); index < 0) {
        SetSelectedAnswerIndex(0);
    } else if (player.GetButtonDown(PlayerInput::Submit)) {
        engine::Log::Info("Selected Answer: {}", index);
        // The choice is cleared before the call because SelectAnswer() can move the dialog on at
        // once, when the bubble has no animator. An index of 0 or more guarantees that the answer
        // has a bubble.
        std::exchange(selectedDialogAnswer, nullptr)->answer->SelectAnswer();
    } else if (player.GetNegativeButtonDown(PlayerInput::SelectHorizontal)) {
        // The choice stops at both ends and does not wrap: with three answers, 0 stays 0 to one
        // side and 2 stays 2 to the other.
        SetSelectedAnswerIndex(std::max(index - 1, 0));
    } else if (player.GetButtonDown(PlayerInput::SelectHorizontal)) {
        SetSelectedAnswerIndex(std::min(index + 1, currentMessage->answers.Count() - 1));
    }
}

int Dialog::selectedAnswerIndex() const {
    for (int i = 0; currentMessage && i < currentMessage->answers.Count(); ++i) {
        const DialogAnswer& choice = currentMessage->answers[i];
        // A choice left from an earlier message matches none of these addresses and so counts as
        // none.
        if (&choice == selectedDialogAnswer && choice.answer && choice.answer->IsLive()) return i;
    }
    return -1;
}

void Dialog::SetSelectedAnswerIndex(int index) {
    const bool exists = currentMessage && index >= 0 && index < currentMessage->answers.Count();
    selectedDialogAnswer = exists ? &currentMessage->answers[index] : nullptr;
}

}  // namespace Ruvek
