#pragma once

#include "engine/scene/component.h"

namespace engine {
class PictureBox;
class TextBox;
}  // namespace engine

namespace Ruvek {

class CanvasControl;

/// Fills the pause screen with what was found in the level, and with the skin that all its bones would earn.
class MenuPauseStats : public engine::Component {
public:
    static void Describe(engine::Type<MenuPauseStats>& type);

    void OnCanvasEnable();

    void OnStart() override;

    engine::Ref<CanvasControl> canvasControl;
    engine::Ref<engine::TextBox> skinCountLabel;
    engine::Ref<engine::TextBox> boneCountLabel;
    engine::Ref<engine::TextBox> bulbCountLabel;
    engine::Ref<engine::Node> skinReward;
    engine::Ref<engine::TextBox> maxSkinRewardLabel;
    engine::Ref<engine::PictureBox> skinImage;
};

}  // namespace Ruvek
