/*
 * Feeds made-up input to the engine through SDL. Keyboard, mouse and touch calls each fill in an
 * SDL_Event and queue it with SDL_PushEvent, marked with a reserved window id that
 * IsVirtualWindowId recognises. The pad works differently: it attaches a virtual joystick, sets
 * its state and lets SDL derive the events. Names go through ParseControl, which throws on an
 * unknown one, and screen positions are turned into window points or fractions before they are
 * sent.
 */
#include "engine/input/virtual_devices.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/input/pads.h"
#include "engine/platform/window.h"

namespace engine {
namespace {

// SDL counts window ids up from 1, so the greatest value stays clear of those of real windows.
constexpr Uint32 kVirtualWindowId = 0xFFFF'FFFF;

// The device and the name are joined before parsing, so "key" and "Space" are looked up as "key
// Space".
Control ParseControl(std::string_view device, std::string_view name) {
    const std::string text = fmt::format("{} {}", device, name);
    if (const auto control = Control::Parse(text)) return *control;
    throw std::invalid_argument(fmt::format("There is no control \"{}\"", text));
}

void Push(SDL_Event event) {
    // Only a negative result is an error; SDL returns 0 when an event filter drops the event, and
    // that passes silently.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error(SDL_GetError());
}

void PushKey(Uint32 type, std::string_view key) {
    const auto scancode = static_cast<SDL_Scancode>(ParseControl("key", key).code);
    // The fields not named here stay zero, keysym.sym among them, so a reader has to go by the
    // scancode, and by the type to tell a press from a release.
    Push({.key = {.type = type, .windowID = kVirtualWindowId, .keysym = {.scancode = scancode}}});
}

/// The reverse of `Window::ToScreen`.
glm::ivec2 ToWindowPoint(Vec2 position) {
    // Two probes measure the mapping, which works as long as it only scales and shifts each axis.
    // If (0, 0) maps to (0, 1080) and (1, 1) to (2, 1078), the scale is (2, -2), and the position
    // (200, 880) gives the point (100, 100).
    const Vec2 origin = Window::ToScreen({0, 0});
    return glm::round((position - origin) / (Window::ToScreen({1, 1}) - origin));
}

void PushMouseButton(Uint32 type, Vec2 position, MouseButton button) {
    // Indexed by the value of MouseButton, so the order has to follow that enum, and a new button
    // there needs an entry here.
    static constexpr Uint8 kButtons[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const glm::ivec2 point = ToWindowPoint(position);
    Push({.button = {.type = type,
                     .windowID = kVirtualWindowId,
                     .button = kButtons[static_cast<int>(button)],
                     .x = point.x,
                     .y = point.y}});
}

void PushFinger(Uint32 type, Vec2 position, int finger) {
    // SDL gives touches as fractions of the window from the top left, so y is flipped below: in a
    // window of 800 by 600, (200, 150) becomes (0.25, 0.75).
    const Vec2 fraction = position / Window::Size();
    Push({.tfinger = {
              .type = type, .fingerId = finger, .x = fraction.x, .y = 1 - fraction.y, .windowID = kVirtualWindowId}});
}

// An amount of 0 gives the rest position in both branches: -32768 for a trigger and 0 for a stick.
// Release relies on this.
Sint16 ToAxisValue(Control control, float amount) {
    const bool trigger =
        control.code == SDL_CONTROLLER_AXIS_TRIGGERLEFT || control.code == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // A trigger rests at the low end of its axis, a stick in the middle.
    if (trigger) return static_cast<Sint16>(Lerp(SDL_JOYSTICK_AXIS_MIN, SDL_JOYSTICK_AXIS_MAX, amount));
    // The direction comes from the control's kind, so the amount stays positive: 0.5 towards the
    // low end gives -16384.
    const float end = control.kind == Control::Kind::PadAxisPositive ? SDL_JOYSTICK_AXIS_MAX : SDL_JOYSTICK_AXIS_MIN;
    return static_cast<Sint16>(Lerp(0, end, amount));
}

}  // namespace

// SDL's controller events carry no window id, so this cannot pick out what a VirtualPad causes.
bool IsVirtualWindowId(unsigned windowId) {
    return windowId == kVirtualWindowId;
}

void VirtualKeyboard::Press(std::string_view key) {
    PushKey(SDL_KEYDOWN, key);
}

void VirtualKeyboard::Release(std::string_view key) {
    PushKey(SDL_KEYUP, key);
}

void VirtualMouse::Move(Vec2 position) {
    const glm::ivec2 point = ToWindowPoint(position);
    // The relative motion and the button state stay zero, even in the middle of a drag.
    Push({.motion = {.type = SDL_MOUSEMOTION, .windowID = kVirtualWindowId, .x = point.x, .y = point.y}});
}

void VirtualMouse::Press(Vec2 position, MouseButton button) {
    PushMouseButton(SDL_MOUSEBUTTONDOWN, position, button);
}

void VirtualMouse::Release(Vec2 position, MouseButton button) {
    PushMouseButton(SDL_MOUSEBUTTONUP, position, button);
}

void VirtualMouse::TurnWheel(Vec2 notches) {
    // Only the precise fields are set; the whole-number x and y of the event stay 0, whatever the
    // notches.
    Push({.wheel = {
              .type = SDL_MOUSEWHEEL, .windowID = kVirtualWindowId, .preciseX = notches.x, .preciseY = notches.y}});
}

void VirtualTouchScreen::Press(Vec2 position, int finger) {
    PushFinger(SDL_FINGERDOWN, position, finger);
}

void VirtualTouchScreen::Move(Vec2 position, int finger) {
    PushFinger(SDL_FINGERMOTION, position, finger);
}

void VirtualTouchScreen::Release(Vec2 position, int finger) {
    PushFinger(SDL_FINGERUP, position, finger);
}

VirtualPad::VirtualPad() {
    // No window has the focus during a test, and pads are mute without it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // SDL can attach a virtual joystick only while its joystick subsystem is running, so this has
    // to come first.
    Pads::StartDriver();
    // With the controller enums' MAX values as counts, every controller axis and button code is a
    // valid index, and Set can pass the codes on unchanged.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    if (device < 0 || !SDL_GameControllerOpen(device)) throw std::runtime_error(SDL_GetError());
    // A device index shifts when other joysticks come and go, while the instance id stays the
    // same, so only the id is kept.
    instance = SDL_JoystickGetDeviceInstanceID(device);
    // The first values that an axis reports are taken for its rest.
    SDL_JoystickUpdate();
}

VirtualPad::~VirtualPad() {
    // Detaching takes a device index, which may have changed since the constructor ran, so it is
    // looked up again by instance id.
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (SDL_JoystickGetDeviceInstanceID(device) == instance) SDL_JoystickDetachVirtual(device);
    }
    // An opened controller can still be found by its instance id after the detaching, until it is
    // closed here.
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
}

void VirtualPad::Press(std::string_view control, float amount) {
    Set(ParseControl("pad", control), amount);
}

void VirtualPad::Set(Control control, float amount) {
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(instance);
    if (control.kind == Control::Kind::PadButton) {
        // A button knows no halfway: an amount of 0.01 presses it and 0 releases it.
        SDL_JoystickSetVirtualButton(joystick, control.code, amount > 0);
    } else {
        SDL_JoystickSetVirtualAxis(joystick, control.code, ToAxisValue(control, amount));
    }
    // Sends the event now, or a press and a release within one frame would cancel out.
    SDL_JoystickUpdate();
}

}  // namespace engine
