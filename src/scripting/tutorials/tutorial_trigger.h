#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// Teaches walking and jumping: it decides which touch buttons may be used, and shows a prompt to a player with a pad.
class TutorialTrigger : public engine::Component {
public:
    enum class ANIMATION_STATE { NONE, MOVE_LEFT, MOVE_RIGHT, JUMP, SLOWER_PLATFORM };

    static void Describe(engine::Type<TutorialTrigger>& type);

    // Which touch buttons may be used. Each level resets these when it wakes.
    inline static engine::Static<bool> showMoveLeftButton{true};
    inline static engine::Static<bool> showMoveRightButton{true};
    inline static engine::Static<bool> showJumpButtonButton{true};
    inline static engine::Static<bool> showContols{true};
    /// Whether the usable buttons light up.
    inline static engine::Static<bool> tutorialMode{false};

    static void ShowControls(bool value);

    /// Switching it off also removes the prompt.
    void SetTutorialMode(bool value);

    // Allowing a button also shows its prompt.
    void ShowMoveLeftButton(bool value);
    void ShowMoveRightButton(bool value);
    void ShowJumpButton(bool value);

    void ShowLeftTutorial() { PlayAnimation(ANIMATION_STATE::MOVE_LEFT); }
    void ShowRightTutorial() { PlayAnimation(ANIMATION_STATE::MOVE_RIGHT); }
    void ShowJumpTutorial() { PlayAnimation(ANIMATION_STATE::JUMP); }
    /// A second call does not restart it.
    void ShowSlowerPlatformTutorial();
    /// Replaces the prompt. Without a pad there is none.
    void PlayAnimation(ANIMATION_STATE state);

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Node> targetParent;
    /// Its animator has the states "moveLeft", "moveRight", "jump" and "slowingPlatform".
    engine::Ref<engine::Node> gamepadPrefab;

    // The prompts of other editions.
    engine::Ref<engine::Node> appleTVPrefab;
    engine::Ref<engine::Node> standalonePrefab;
    engine::Ref<engine::Node> ps4ControllerPrefab;
    engine::Ref<engine::Node> xb1ControllerPrefab;
    engine::Ref<engine::Node> switchClasicGripControllerPrefab;
    engine::Ref<engine::Node> switchDualControllerGripPrefab;
    engine::Ref<engine::Node> switchNXControllerPrefab;
    engine::Ref<engine::Node> switchProControllerPrefab;

private:
    void RemovePrompt();
    void OnInputEnabled();

    ANIMATION_STATE currentAnimationState = ANIMATION_STATE::NONE;
    engine::Ref<engine::Node> tutorialGO;
};

}  // namespace Ruvek
