#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class PictureBox;
class PushButton;
}  // namespace engine

namespace Ruvek {

/// The screen after a level, which leads to the next one or, after the last, to the end screen.
class WinScreenManager : public engine::Component {
public:
    static void Describe(engine::Type<WinScreenManager>& type);

    void ClickNextLevel();
    void ClickShare();
    void ClickMainMenu();

    void OnWake() override;
    void OnStart() override;

    /// Needs the trigger "close".
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::PictureBox> winScreenPhoto;
    engine::Ref<engine::PushButton> nextLevelButton;
    engine::Ref<engine::PushButton> shareButton;
    engine::Ref<engine::PushButton> mainMenuButton;

private:
    engine::Routine ClickNextLevelCoroutine();
    void LinkButtons();
};

}  // namespace Ruvek
