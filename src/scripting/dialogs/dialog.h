#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "scripting/dialogs/dialog_asset.h"

namespace engine {
class SoundEmitter;
}

namespace Ruvek {

class AnimatedRope;

/// Who stands behind a name in a dialog's script.
struct DialogCharacter {
    using CharacterEvent = engine::Event<>;

    static void Describe(engine::Type<DialogCharacter>& type);

    std::string character;
    engine::Ref<engine::Node> transform;
    /// Where the bubbles' arrows end.
    engine::Ref<engine::Node> arrowTransform;
    /// How far from `transform` the bubbles stand.
    float placementRadius = 1;
    /// Only when the speaker changes, so the last one never hears that it stopped.
    CharacterEvent onCharacterStartTalking;
    CharacterEvent onCharacterStopTalking;

    engine::Ref<engine::SoundEmitter> voice;
};

/// Plays a conversation in speech bubbles, one message at a time. A wrong answer fails it. Either ending takes a
/// second, after which it can be started again.
class Dialog : public engine::Component {
public:
    using DialogStartedEvent = engine::Event<>;
    using MessageEvent = engine::Event<const DialogMessage&>;
    using DialogCompletedEvent = engine::Event<>;
    /// These two carry the index of the question.
    using QuestionAnsweredEvent = engine::Event<int>;
    using DialogFailedEvent = engine::Event<int>;

    static constexpr std::string_view BUBBLE_ARROW_PATH = "Dialogs/Bubble Arrow";

    static void Describe(engine::Type<Dialog>& type);

    /// False while the game is paused, when the keys belong to the menu.
    static bool HearsKeys();
    /// Empty unless there is a speaker with both of its nodes.
    static engine::Ref<AnimatedRope> SpawnBubbleArrow(engine::Node& parent, const DialogCharacter* speaker);

    /// Does nothing while it runs, which includes its own events at either ending.
    void StartDialog();
    /// These begin an ending, wherever the conversation stands.
    void DialogCompleted();
    void DialogFailed();

    // For the bubbles.
    bool CanSkipMessage() const { return activeMessageCoroutine.IsRunning() && !IsEnding(); }
    void SkipMessageDelay();
    bool IsValidAnswer(const DialogAnswerTrigger& bubble) const { return !IsBusy() && FindAnswer(bubble); }
    void AnswerCheck(const DialogAnswerTrigger& bubble);

    /// The first of exactly that name, or null.
    DialogCharacter* GetCharacter(std::string_view name);
    /// The answer that keys or pad have chosen; -1 for none, which is also what a bad index selects.
    int selectedAnswerIndex() const;
    void SetSelectedAnswerIndex(int index);

    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;

    engine::Ref<DialogAsset> dialogAsset;
    engine::List<DialogCharacter> characters;
    /// These scale every message's delay and every character's radius.
    float messageDelay = 1;
    float placementRadius = 1;
    /// The degrees that each answer adds to the fan.
    float minAngle = 45;
    /// Whether it has ever been completed.
    bool completed = false;

    DialogStartedEvent onDialogStarted;
    MessageEvent onMessageShow;
    QuestionAnsweredEvent onQuestionAnswered;
    DialogFailedEvent onDialogFailed;
    DialogCompletedEvent onDialogCompleted;

private:
    void PrepareObjects();
    void PrepareMessage(int index);

    void ActivateQuestion(int counter);
    void DeactivateQuestion(int counter);
    void NextMessage();
    void QuestionAnswered();
    void Speak(const DialogMessage& message);
    void TryCallEvent(const std::string& eventName);

    engine::Routine NextMessageCoroutine(float delay);
    engine::Routine DialogFailedCoroutine();
    engine::Routine DialogCompletedCoroutine();
    bool IsEnding() const { return activeFailedCoroutine.IsRunning() || activeCompleteCoroutine.IsRunning(); }
    bool IsBusy() const { return activeMessageCoroutine.IsRunning() || IsEnding(); }

    void UpdateMessagePositions();
    /// `degrees` count anticlockwise from straight up. Without a character the bubble stays where it is.
    void PlaceAbove(const DialogCharacter* character, engine::Component& bubble, float degrees = 0) const;
    void UpdateAnswerSelection();
    void SteerSelection();
    const DialogAnswer* FindAnswer(const DialogAnswerTrigger& bubble) const;

    /// The script, with this dialog's own bubbles.
    engine::Ref<DialogAsset> dialog;
    engine::Ref<DialogMessageHolder> wrongAnswer;
    int questionCounter = 0;
    bool _dialogStarted = false;
    engine::RoutineHandle activeMessageCoroutine;
    engine::RoutineHandle activeFailedCoroutine;
    engine::RoutineHandle activeCompleteCoroutine;

    // These point into `dialog` and `characters`, whose lists do not change after waking.
    const DialogMessage* currentMessage = nullptr;
    const DialogAnswer* selectedDialogAnswer = nullptr;
    const DialogCharacter* talkingCharacter = nullptr;
    const DialogCharacter* answeringCharacter = nullptr;
};

}  // namespace Ruvek
