#pragma once

#include <optional>
#include <string_view>

#include "engine/input/virtual_devices.h"
#include "session.h"
#include "sight.h"

namespace engine {
class Focusable;
class Pager;
}  // namespace engine

namespace playtest {

/// One thing to press, by its name on the keyboard and on the pad.
struct Button {
    std::string_view key;
    std::string_view padControl;
};

/// A player's two hands on the session's device. They act only through device events.
class Hands {
public:
    explicit Hands(Session& session) : session(session), device(session.settings.device) {
        if (device == Device::Pad) pad.emplace();
    }

    Device CurrentDevice() const { return device; }
    void PlugPad();
    void UnplugPad();

    /// -1, 0 or 1. It is sent with the next frame, so that one move can run into the next without a break.
    void Steer(int direction) { wantedDirection = direction; }
    /// The session calls this before each frame: it sends the steering, and holds the remote's cursor still.
    void BeforeFrame();
    void HoldJump(bool held);
    /// Presses and releases it, taking a few frames. A touch screen has only the keys of a phone.
    void Click(const Button& button);
    /// Taps the control on a touch screen; elsewhere walks the focus there and submits. One on a page of a pager that
    /// is out of view is turned to first.
    void PressControl(const std::string& name);
    void FocusControl(const std::string& name);

    // The pointer: the mouse, a finger, the pad's cursor or the remote's.

    void Grab(const Spot& spot);
    /// `path` gives the screen position for a fraction from 0 to 1.
    void Sweep(engine::FunctionRef<engine::Vec2(float)> path, float seconds);
    void MoveTo(const Spot& spot, float seconds);
    void Drop();
    engine::Vec2 PointerPosition() const;

private:
    void Hold(const Button& button, bool held);
    void HoldWalk(int direction, bool held);
    void HoldOnScreen(const engine::Node& button, int finger, bool held);
    void Aim(engine::Vec2 position);
    void Settle(engine::FunctionRef<engine::Vec2()> target);
    void PressControl(engine::FunctionRef<engine::Ref<engine::Focusable>()> control, std::string_view label);
    void FocusControl(engine::FunctionRef<engine::Ref<engine::Focusable>()> control, std::string_view label);
    void TurnPagesTo(const std::string& name);
    /// By a page, or straight to it where a button leads there.
    void TurnPage(const engine::Pager& pager, int page);
    void SelectWithRemote(const Spot& spot);
    void LeaveCursorModeToSteer();

    Session& session;
    Device device;
    std::optional<engine::VirtualPad> pad;
    int wantedDirection = 0;
    int heldDirection = 0;
    engine::Vec2 pointer;
    bool grabbing = false;
    /// From a grab to its drop, the remote stays in cursor mode.
    bool pointing = false;
    bool jumpHeld = false;
    bool switchingMode = false;
};

inline constexpr Button kLeft{"Left", "dpleft"};
inline constexpr Button kRight{"Right", "dpright"};
inline constexpr Button kUp{"Up", "dpup"};
inline constexpr Button kDown{"Down", "dpdown"};
inline constexpr Button kSubmit{"Return", "a"};
inline constexpr Button kBack{"Escape", "b"};
inline constexpr Button kNextTab{"E", "rightshoulder"};
inline constexpr Button kPreviousTab{"Q", "leftshoulder"};

}  // namespace playtest
