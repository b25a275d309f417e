/*
 * Holds the state machine that the gesture tutorials share, along with the pad prompt and the
 * looping tap. Every real change removes the old prompt, then either begins a gesture or hides the
 * hand and ends it. While enabled, it also listens for input being enabled and forces its current
 * state to be entered again, which rebuilds the prompt for the device now in use.
 */
#include "scripting/tutorials/gesture_tutorial.h"

#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "hero/input/player_input.h"
#include "hero/input/rvk_input.h"
#include "hero/rvk_character_controller.h"
#include "scripting/tutorials/tutorial_cursor.h"

namespace Ruvek {
namespace {

constexpr float kTapSeconds = 0.7f;

}  // namespace

RUVEK_REGISTER(GestureTutorial);

void GestureTutorial::Describe(engine::Type<GestureTutorial>& type) {
    type.Field("cursor", &GestureTutorial::cursor)
        .Field("targetParent", &GestureTutorial::targetParent)
        .Field("gamepadPrefab", &GestureTutorial::gamepadPrefab)
        .Field("onTutorialComplete", &GestureTutorial::onTutorialComplete)
        .Field("state", &GestureTutorial::state)
        .Operation("ChangeStateNone", &GestureTutorial::ChangeStateNone)
        .Operation("ChangeStateStart", &GestureTutorial::ChangeStateStart)
        .Operation("ChangeStateFinished", &GestureTutorial::ChangeStateFinished)
        .Operation("ChangeState", &GestureTutorial::ChangeState)
        .Operation("InstantiateGO", &GestureTutorial::InstantiateGO)
        .Operation("PlayAnimation", &GestureTutorial::PlayAnimation);
}

void GestureTutorial::OnEnable() {
    SceneManager::OnInputEnabled->Listen(this, &GestureTutorial::OnInputEnabled);
}

void GestureTutorial::OnDisable() {
    SceneManager::OnInputEnabled->Forget(this);
}

void GestureTutorial::ChangeState(PuzzleState newState, bool force) {
    // The state is stored before the check, so BeginGesture and EndGesture, which take no
    // arguments, can read the new one from `state`.
    if (std::exchange(state, newState) == newState && !force) return;
    DestroyGO();
    if (state == PuzzleState::START || state == PuzzleState::STANDING_ON_CLOUD) return BeginGesture();

    HideHand();
    EndGesture();
    if (state != PuzzleState::FINISHED) return;
    // Disabled before the event is raised, so listeners find the tutorial already over.
    SetEnabled(false);
    onTutorialComplete();
}

engine::Ref<engine::Animator> GestureTutorial::InstantiateGO(const engine::Ref<engine::Node>& prefab) {
    DestroyGO();
    tutorialGO = engine::Clone(prefab, {.parent = targetParent});
    tutorialGO->SetLocalPosition(engine::Vec3(0));
    return tutorialGO->Get<engine::Animator>();
}

void GestureTutorial::DestroyGO() {
    // Clearing the reference makes PlayAnimation do nothing until another prompt is made.
    engine::Destroy(std::exchange(tutorialGO, {}));
}

void GestureTutorial::PlayAnimation(std::string_view name) {
    if (!tutorialGO) return;
    if (const auto animator = tutorialGO->Get<engine::Animator>()) animator->Play(name);
}

void GestureTutorial::PromptPad() {
    if (gamepadPrefab && PlayerInput::hasGamePad()) InstantiateGO(gamepadPrefab);
}

void GestureTutorial::HideHand() {
    cursor->Hide(kHandFade);
}

void GestureTutorial::TapGesture() {
    if (!IsEnabled()) return;
    cursor->Tap(kHandFade);
    // A move to where the hand already stands serves as a timer: 0.7 seconds later the callback
    // idles the hand and taps again. The callback repeats the enabled check because the tutorial
    // may have been disabled meanwhile.
    cursor->MoveTo(cursor->GetNode().Position(), kTapSeconds, Then([this] {
                       if (!IsEnabled()) return;
                       cursor->Idle(kHandFade);
                       TapGesture();
                   }));
}

TinyTween::TinyTweenDelegate GestureTutorial::Then(std::function<void()> next) {
    // The captured reference turns null if this component is destroyed before the move ends, and
    // `next`, which uses `this`, is then skipped.
    return [self = engine::Ref<GestureTutorial>(this), next = std::move(next)](TinyTween&) {
        if (self) next();
    };
}

}  // namespace Ruvek
