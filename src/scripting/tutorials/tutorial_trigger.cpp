/*
 * Keeps the static flags for the touch buttons and shows one animated gamepad prompt at a time.
 * The Show operations end in PlayAnimation, which removes the old prompt, remembers the requested
 * state and clones the prefab if a pad is present. The remembered state lets OnInputEnabled play
 * the prompt again when the scene manager signals that input is back. The flags are shared by all
 * instances, while the prompt and its state belong to one.
 */
#include "scripting/tutorials/tutorial_trigger.h"

#include "core/flow/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "hero/input/player_input.h"
#include "hero/input/rvk_input.h"
#include "hero/rvk_character_controller.h"

namespace Ruvek {
namespace {

/// Empty when there is no prompt for it.
std::string_view PromptName(TutorialTrigger::ANIMATION_STATE state) {
    using enum TutorialTrigger::ANIMATION_STATE;
    // NONE falls to the default, so playing it just clears the prompt that was up.
    switch (state) {
        case MOVE_LEFT: return "moveLeft";
        case MOVE_RIGHT: return "moveRight";
        case JUMP: return "jump";
        case SLOWER_PLATFORM: return "slowingPlatform";
        default: return {};
    }
}

}  // namespace

RUVEK_REGISTER(TutorialTrigger);

void TutorialTrigger::Describe(engine::Type<TutorialTrigger>& type) {
    type.Field("targetParent", &TutorialTrigger::targetParent)
        .Field("gamepadPrefab", &TutorialTrigger::gamepadPrefab)
        .Field("appleTVPrefab", &TutorialTrigger::appleTVPrefab)
        .Field("standalonePrefab", &TutorialTrigger::standalonePrefab)
        .Field("ps4ControllerPrefab", &TutorialTrigger::ps4ControllerPrefab)
        .Field("xb1ControllerPrefab", &TutorialTrigger::xb1ControllerPrefab)
        .Field("switchClasicGripControllerPrefab", &TutorialTrigger::switchClasicGripControllerPrefab)
        .Field("switchDualControllerGripPrefab", &TutorialTrigger::switchDualControllerGripPrefab)
        .Field("switchNXControllerPrefab", &TutorialTrigger::switchNXControllerPrefab)
        .Field("switchProControllerPrefab", &TutorialTrigger::switchProControllerPrefab)
        .Operation("ShowControls", &TutorialTrigger::ShowControls)
        .Operation("SetTutorialMode", &TutorialTrigger::SetTutorialMode)
        .Operation("ShowMoveLeftButton", &TutorialTrigger::ShowMoveLeftButton)
        .Operation("ShowMoveRightButton", &TutorialTrigger::ShowMoveRightButton)
        .Operation("ShowJumpButton", &TutorialTrigger::ShowJumpButton)
        .Operation("ShowLeftTutorial", &TutorialTrigger::ShowLeftTutorial)
        .Operation("ShowRightTutorial", &TutorialTrigger::ShowRightTutorial)
        .Operation("ShowJumpTutorial", &TutorialTrigger::ShowJumpTutorial)
        .Operation("ShowSlowerPlatformTutorial", &TutorialTrigger::ShowSlowerPlatformTutorial)
        .Operation("PlayAnimation", &TutorialTrigger::PlayAnimation);
}

void TutorialTrigger::ShowControls(bool value) {
    showContols = value;
}

void TutorialTrigger::SetTutorialMode(bool value) {
    tutorialMode = value;
    // Only the clone goes; currentAnimationState keeps its value.
    if (!value) RemovePrompt();
}

void TutorialTrigger::ShowMoveLeftButton(bool value) {
    // The flag is static, so this changes it for every instance, though the prompt appears only on
    // this one. Passing false leaves a prompt that is already up.
    showMoveLeftButton = value;
    if (value) ShowLeftTutorial();
}

void TutorialTrigger::ShowMoveRightButton(bool value) {
    showMoveRightButton = value;
    if (value) ShowRightTutorial();
}

void TutorialTrigger::ShowJumpButton(bool value) {
    showJumpButtonButton = value;
    if (value) ShowJumpTutorial();
}

void TutorialTrigger::ShowSlowerPlatformTutorial() {
    // The test is on the remembered state, not on a visible prompt, so a repeated call does
    // nothing even if the first found no pad.
    if (currentAnimationState != ANIMATION_STATE::SLOWER_PLATFORM) PlayAnimation(ANIMATION_STATE::SLOWER_PLATFORM);
}

void TutorialTrigger::PlayAnimation(ANIMATION_STATE state) {
    // Removal comes before the early return below, so a state without a prompt, or a missing pad,
    // still clears the old one.
    RemovePrompt();
    // Set before the pad is looked for: if one is connected later, OnInputEnabled can still show
    // the prompt that was asked for.
    currentAnimationState = state;
    const std::string_view name = PromptName(state);
    if (name.empty() || !gamepadPrefab || !PlayerInput::hasGamePad()) return;
    tutorialGO = engine::Clone(gamepadPrefab, {.parent = targetParent});
    // The position is local to targetParent, so the prompt sits exactly on it.
    tutorialGO->SetLocalPosition(engine::Vec3(0));
    tutorialGO->Get<engine::Animator>()->Play(name);
}

void TutorialTrigger::RemovePrompt() {
    // The field is emptied before Destroy is called, so it never refers to a destroyed clone. With
    // no prompt up, Destroy receives an empty reference.
    engine::Destroy(std::exchange(tutorialGO, {}));
}

void TutorialTrigger::OnEnable() {
    SceneManager::OnInputEnabled->Listen(this, &TutorialTrigger::OnInputEnabled);
}

void TutorialTrigger::OnDisable() {
    // Pairs with OnEnable, so a disabled component no longer reacts to the signal.
    SceneManager::OnInputEnabled->Forget(this);
}

void TutorialTrigger::OnInputEnabled() {
    // The slowing platform prompt is left out so that the signal does not start it over.
    if (currentAnimationState != ANIMATION_STATE::SLOWER_PLATFORM) PlayAnimation(currentAnimationState);
}

}  // namespace Ruvek
