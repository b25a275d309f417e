#pragma once

#include <optional>
#include <span>

#include "engine/input/button_state.h"
#include "engine/input/control.h"
#include "engine/math/vector.h"
#include "engine/scene/event.h"

namespace engine {

/// Touches are numbered from 0; the mouse's left, right and middle buttons are -1, -2 and -3.
constexpr int PointerIdOf(MouseButton button) {
    return -1 - static_cast<int>(button);
}

struct Touch {
    /// The least number that was free when the finger came down.
    int id = 0;
    Vec2 position;
    /// The movement in this frame.
    Vec2 delta;
    /// A finger stays listed for the frame in which it lifts.
    bool lifted = false;
};

/// One thing that a finger or the mouse did.
struct PointerChange {
    enum class Kind { Move, Press, Release, LeaveWindow };

    Kind kind = Kind::Move;
    /// The mouse moves and leaves as its left button.
    int id = 0;
    Vec2 position;
};

/// What the system asked of the application since the frame before.
struct SystemRequests {
    bool quit = false;
    /// Whether the application now is out of sight, if that changed.
    std::optional<bool> suspended;
};

/// The devices as they stood at the start of this frame. Positions are screen pixels from the bottom left.
/// Game code asks `Actions` for keys and pads.
namespace Input {

/// Gets ready for events and drops those left over. Before the window opens.
void Open();

/// Until this is called only the devices of virtual_devices.h count, so nobody disturbs a test or a play script.
void UseRealDevices();

/// Takes in the waiting events, once at the start of each frame.
SystemRequests Read();

/// How far a control is pushed, from 0 to 1; of several pads, the furthest.
float Value(Control control);
/// A control that went down in this frame, for a screen that asks the player to choose one.
std::optional<Control> PressedControl();

int PadCount();

Vec2 MousePosition();
const ButtonState& Mouse(MouseButton button);
/// Notches turned in this frame; away from the player is +y.
Vec2 MouseWheel();

/// In the order they came down. On a television box they are the remote's touch surface.
std::span<const Touch> Touches();

/// What fingers and mouse did in this frame, in order.
std::span<const PointerChange> PointerChanges();

/// Raised wherever a finger comes down, with its id and position. The left mouse button counts as finger 0.
Event<int, Vec2>& OnFingerDown();
/// The same when it lifts, with the seconds it was held.
Event<int, Vec2, float>& OnFingerUp();

}  // namespace Input
}  // namespace engine
