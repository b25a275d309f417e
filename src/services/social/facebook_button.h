#pragma once

#include "engine/scene/component.h"

namespace engine {
class PushButton;
class TextBox;
}  // namespace engine

namespace Ruvek {

class ScreenControl;

/// Logs in to the social network or out of it, and says which it will do.
class FacebookButton : public engine::Component {
public:
    static void Describe(engine::Type<FacebookButton>& type);

    void refreshImage();
    void onButtonPress();

    void OnStart() override;
    void OnDestroy() override;

    engine::Ref<ScreenControl> screenControl;
    engine::Ref<engine::PushButton> button;
    engine::Ref<engine::TextBox> buttonText;
};

}  // namespace Ruvek
