#pragma once

#include <string_view>

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace Ruvek {

class TutorialCursor;

/// Teaches a gesture by playing it with the pointing hand until the player has done it. Scenes change its state;
/// FINISHED disables it. When the player takes up another device, it enters its state anew.
class GestureTutorial : public engine::Component {
public:
    enum class PuzzleState { NONE, START, STANDING_ON_CLOUD, FINISHED };

    static void Describe(engine::Type<GestureTutorial>& type);

    void ChangeStateNone() { ChangeState(PuzzleState::NONE, false); }
    void ChangeStateStart() { ChangeState(PuzzleState::START, false); }
    void ChangeStateFinished() { ChangeState(PuzzleState::FINISHED, false); }
    /// Without `force`, the state that it is in is not entered again.
    virtual void ChangeState(PuzzleState newState, bool force);

    /// Replaces the prompt, and gives the new one's animator.
    engine::Ref<engine::Animator> InstantiateGO(const engine::Ref<engine::Node>& prefab);
    void DestroyGO();
    /// On the prompt, if there is one.
    void PlayAnimation(std::string_view name);

    void OnWake() override { HideHand(); }
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<TutorialCursor> cursor;
    /// Where the prompt for a pad goes, and its template.
    engine::Ref<engine::Node> targetParent;
    engine::Ref<engine::Node> gamepadPrefab;
    engine::Event<> onTutorialComplete;

    PuzzleState state = PuzzleState::NONE;
    engine::Ref<engine::Node> tutorialGO;

protected:
    static constexpr float kHandFade = 0.1f;

    GestureTutorial() = default;

    /// On entering START or STANDING_ON_CLOUD.
    virtual void BeginGesture() = 0;
    /// On entering NONE or FINISHED, once the hand and the prompt are gone.
    virtual void EndGesture() {}

    void HideHand();
    /// Shows the prompt if there is a pad.
    void PromptPad();
    /// The hand taps where it stands until this is disabled, whatever the state.
    void TapGesture();
    /// Wraps what follows a move of the hand, which may outlive this.
    TinyTween::TinyTweenDelegate Then(std::function<void()> next);

private:
    void OnInputEnabled() { ChangeState(state, true); }
};

}  // namespace Ruvek
