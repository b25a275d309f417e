/*
 * Passes questions about buttons and axes on to the engine's actions, by name. `InputPlayer` has
 * no fields, so `PlayerInput::Get` can make a new one for each question and nothing has to be set
 * up or kept.
 */
#include "hero/input/player_input.h"

#include "engine/input/actions.h"
#include "engine/input/input.h"
#include "engine/platform/device.h"

namespace Ruvek {

float InputPlayer::Axis(std::string_view action) const {
    return engine::Actions::Axis(action);
}

engine::Vec2 InputPlayer::Axes(std::string_view horizontal, std::string_view vertical) const {
    return {Axis(horizontal), Axis(vertical)};
}

bool InputPlayer::GetButtonDown(std::string_view action) const {
    return engine::Actions::Button(action).pressed;
}

bool InputPlayer::IsHeld(std::string_view action) const {
    return engine::Actions::Button(action).held;
}

bool InputPlayer::WasReleased(std::string_view action) const {
    return engine::Actions::Button(action).released;
}

// Lets an axis serve as two buttons: this asks for its negative side, `GetButtonDown` for the
// default one.
bool InputPlayer::GetNegativeButtonDown(std::string_view action) const {
    return engine::Actions::Button(action, engine::ActionSide::Negative).pressed;
}

bool InputPlayer::IsNegativeHeld(std::string_view action) const {
    return engine::Actions::Button(action, engine::ActionSide::Negative).held;
}

int InputPlayer::joystickCount() const {
    return engine::Input::PadCount();
}

bool PlayerInput::hasGamePad() {
    return Get().joystickCount() > 0;
}

bool PlayerInput::focusable() {
    // The pads are counted at each call, so the answer can change during play.
    return !engine::Device::Current().IsMobile() || hasGamePad();
}

}  // namespace Ruvek
