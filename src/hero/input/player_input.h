#pragma once

#include <string_view>

#include "engine/math/vector.h"

namespace Ruvek {

/// The player's devices, asked by action name. "Down" and "released" hold for the one frame in which it happened.
class InputPlayer {
public:
    /// From -1 to 1.
    float Axis(std::string_view action) const;
    engine::Vec2 Axes(std::string_view horizontal, std::string_view vertical) const;

    bool GetButtonDown(std::string_view action) const;
    bool IsHeld(std::string_view action) const;
    bool WasReleased(std::string_view action) const;

    // The left or down side of an axis.
    bool GetNegativeButtonDown(std::string_view action) const;
    bool IsNegativeHeld(std::string_view action) const;

    int joystickCount() const;
};

/// Where game code asks for buttons and axes: `PlayerInput::Get().GetButtonDown(PlayerInput::Back)`.
class PlayerInput {
public:
    static constexpr std::string_view MoveHorizontal = "Move Horizontal";
    static constexpr std::string_view Jump = "Jump";
    static constexpr std::string_view CursorHorizontal = "Cursor Horizontal";
    static constexpr std::string_view CursorVertical = "Cursor Vertical";
    static constexpr std::string_view CursorClick = "Cursor Click";
    static constexpr std::string_view CursorMode = "Cursor Mode";
    static constexpr std::string_view Menu = "Menu";
    static constexpr std::string_view Back = "Back";
    static constexpr std::string_view Submit = "Submit";
    static constexpr std::string_view SelectHorizontal = "Select Horizontal";
    static constexpr std::string_view SelectVertical = "Select Vertical";
    static constexpr std::string_view NextTab = "Next Tab";
    static constexpr std::string_view PreviousTab = "Previous Tab";
    static constexpr std::string_view Recalibrate = "Recalibrate";

    static InputPlayer Get() { return {}; }

    static bool hasGamePad();
    /// Whether controls show a focus: everywhere but on a phone or tablet without a pad.
    static bool focusable();
    static bool supportsTouchOrMouse() { return true; }
};

}  // namespace Ruvek
