#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {
class PushButton;
class TextureBox;
}  // namespace engine

namespace Ruvek {

class CanvasControl;

/// Ends a challenge with a picture of how it happened.
class CanvasDeathScreen : public engine::Component {
public:
    static void Describe(engine::Type<CanvasDeathScreen>& type);

    /// Shares the picture in exchange for one more life.
    void ContinueGame();
    void OnShareCompleted(bool status, const std::string& message);
    void RestartGame();

    void OnEnable() override;

    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<engine::PushButton> continueButton;
    engine::Ref<engine::PushButton> restartButton;
    engine::Ref<engine::PushButton> homeButton;
    engine::Ref<engine::TextureBox> thumbnail;

private:
    void LinkButtons(bool offersContinue);
    void ShowThumbnail();
};

}  // namespace Ruvek
