/*
 * Converts controls to and from the text in which content and stored preferences name them.
 * `Parse` picks a reader by the device word before the first blank, and `ToString` writes the same
 * form back; unknown text yields no control instead of throwing.
 */
#include "engine/input/control.h"

#include <SDL.h>

#include <array>

namespace engine {
namespace {

// In the order of `MouseButton`, whose number serves as the index here and as the control's
// `code`.
constexpr std::array<const char*, kMouseButtonCount> kMouseButtonNames = {"left", "right", "middle"};

std::optional<Control> ParseKey(const std::string& name) {
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return Control{Control::Kind::Key, key};
}

std::optional<Control> ParseMouse(const std::string& name) {
    for (int button = 0; button < kMouseButtonCount; ++button) {
        if (name == kMouseButtonNames[button]) return Control{Control::Kind::Mouse, button};
    }
    return std::nullopt;
}

std::optional<Control> ParsePad(const std::string& name) {
    // Buttons are tried first; SDL's axis lookup passes over a leading sign, so both "+leftx" and
    // "leftx" become the positive side and "-leftx" the negative.
    if (const auto button = SDL_GameControllerGetButtonFromString(name.c_str()); button >= 0) {
        return Control{Control::Kind::PadButton, button};
    }
    const auto axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis < 0) return std::nullopt;
    return Control{name.starts_with('-') ? Control::Kind::PadAxisNegative : Control::Kind::PadAxisPositive, axis};
}

}  // namespace

std::optional<Control> Control::Parse(std::string_view text) {
    const size_t blank = text.find(' ');
    if (blank == std::string_view::npos) return std::nullopt;
    const std::string_view device = text.substr(0, blank);
    // Only the first blank splits, so "key Left Shift" keeps the name "Left Shift". The copy gives
    // SDL a string that ends in a null.
    const std::string name(text.substr(blank + 1));
    if (device == "key") return ParseKey(name);
    if (device == "mouse") return ParseMouse(name);
    if (device == "pad") return ParsePad(name);
    return std::nullopt;
}

std::string Control::ToString() const {
    using namespace std::string_literals;
    switch (kind) {
        case Kind::Key: return "key "s + SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
        case Kind::Mouse: return "mouse "s + kMouseButtonNames.at(code);
        case Kind::PadButton:
            return "pad "s + SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(code));
        default:
            return (kind == Kind::PadAxisPositive ? "pad +"s : "pad -"s) +
                   SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(code));
    }
}

}  // namespace engine
