#pragma once

#include <string_view>

#include "engine/input/control.h"
#include "engine/math/vector.h"

namespace engine {

// Devices for tests and play scripts. They send the same events as real ones, and the next frame reads them.
// Positions are screen pixels from the bottom left. A name that is no key or button throws.

namespace VirtualKeyboard {
/// `key` is a name such as "Space", "Left" or "A".
void Press(std::string_view key);
void Release(std::string_view key);
}  // namespace VirtualKeyboard

namespace VirtualMouse {
void Move(Vec2 position);
void Press(Vec2 position, MouseButton button = MouseButton::Left);
void Release(Vec2 position, MouseButton button = MouseButton::Left);
void TurnWheel(Vec2 notches);
}  // namespace VirtualMouse

namespace VirtualTouchScreen {
/// `finger` only tells the caller's fingers apart; it is not the id of the touch.
void Press(Vec2 position, int finger = 0);
void Move(Vec2 position, int finger = 0);
void Release(Vec2 position, int finger = 0);
}  // namespace VirtualTouchScreen

/// A pad that is plugged in for as long as this object lives.
class VirtualPad {
public:
    VirtualPad();
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    ~VirtualPad();

    /// `control` is a name such as "a", "dpleft", "-leftx" or "righttrigger". Sticks point down with "+lefty".
    void Press(std::string_view control, float amount = 1);
    void Release(std::string_view control) { Press(control, 0); }
    void Set(Control control, float amount);

private:
    int instance = -1;
};

/// Whether an event's window id marks it as sent from here.
bool IsVirtualWindowId(unsigned windowId);

}  // namespace engine
