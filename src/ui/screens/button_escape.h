#pragma once

#include "engine/input/actions.h"
#include "engine/scene/component.h"
#include "hero/input/player_input.h"

namespace engine {
class PushButton;
}

namespace Ruvek {

/// Lets the Back action press a button. While enabled it listens by itself, whichever screen is on top.
class ButtonEscape : public engine::Component {
public:
    static void Describe(engine::Type<ButtonEscape>& type);

    /// Works on a hidden button too.
    void invokePress();

    void OnFrame() override;

    engine::Ref<engine::PushButton> backButton;

private:
    engine::Actions::Named backAction{std::string(PlayerInput::Back)};
};

}  // namespace Ruvek
