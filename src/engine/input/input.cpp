/*
 * Takes in SDL's waiting events once a frame and keeps the state of keys, mouse, touches and pads
 * that the getters hand out. `Read` first clears what belonged to the last frame, then sends the
 * events through `ReadEvent` to the reader for their kind, and finally raises the finger notices.
 * Readers that change a key, button or pad control go on to `Actions::Refresh`, which in turn asks
 * `Value` here, so the new state has to be stored before that call. Until `UseRealDevices`, key,
 * mouse and finger events count only if they come from a virtual window.
 */
#include "engine/input/input.h"

#include <SDL.h>

#include <bitset>
#include <stdexcept>

#include "engine/base/static.h"
#include "engine/input/actions.h"
#include "engine/input/pads.h"
#include "engine/input/virtual_devices.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"
#include "engine/scene/clock.h"

namespace engine::Input {
namespace {

using Kind = PointerChange::Kind;

constexpr int kMouseId = PointerIdOf(MouseButton::Left);
constexpr int kMouseFinger = 0;
/// How far a stick must go before `PressedControl` takes it for a choice.
constexpr float kDeliberatePush = 0.75f;

/// What is known of a touch beyond what the game sees.
struct Contact {
    // SDL tells fingers apart by surface and finger together; `id` is the number that the game
    // sees in `Touch`.
    SDL_TouchID surface = 0;
    SDL_FingerID finger = 0;
    int id = 0;
};

struct State {
    bool useRealDevices = false;
    std::bitset<SDL_NUM_SCANCODES> keys;
    Pads pads;
    std::optional<Control> pressedControl;

    Vec2 mousePosition;
    Vec2 mouseWheel;
    std::array<ButtonState, kMouseButtonCount> mouseButtons;
    List<Touch> touches;
    List<Contact> contacts;
    List<PointerChange> pointerChanges;

    // By pointer id, so that the left mouse button (-1) and touch 0 keep separate times although
    // both are told as finger 0.
    std::map<int, float> pressTimes;
    Event<int, Vec2> onFingerDown;
    Event<int, Vec2, float> onFingerUp;
};

Static<State> state;

bool Counts(Uint32 windowId) {
    return state->useRealDevices || IsVirtualWindowId(windowId);
}

void BeginFrame() {
    state->pressedControl.reset();
    state->mouseWheel = {};
    state->pointerChanges.clear();
    for (ButtonState& button : state->mouseButtons) button.BeginFrame();
    // A finger lifted in the last frame has had its frame in the list; until here it kept its id
    // from being given out again.
    std::erase_if(state->touches, [](const Touch& touch) { return touch.lifted; });
    for (Touch& touch : state->touches) touch.delta = {};
    Actions::BeginFrame();
}

void ControlChanged(Control control, bool wentDown) {
    if (wentDown) state->pressedControl = control;
    Actions::Refresh();
}

/// A pointer's moves between its presses and releases come to one.
void AddPointerChange(const PointerChange& change) {
    List<PointerChange>& changes = state->pointerChanges;
    const auto samePointer = [&](const PointerChange& other) {
        return other.id == change.id || (other.id < 0 && change.id < 0);
    };
    // The search runs back from the newest change. For move 0, move 1, move 0 the last overwrites
    // the first, leaving two; with a press of 0 in between the later move is added, so the press
    // keeps its place in the order.
    const auto latest = std::find_if(changes.rbegin(), changes.rend(), samePointer);
    if (change.kind == Kind::Move && latest != changes.rend() && latest->kind == Kind::Move) {
        *latest = change;
    } else {
        changes.push_back(change);
    }
}

void ReadKey(const SDL_KeyboardEvent& event) {
    // Repeats of a key held down are dropped, or they would show up as fresh choices in
    // `PressedControl`.
    if (!Counts(event.windowID) || event.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    state->keys.set(event.keysym.scancode, down);
    ControlChanged({Control::Kind::Key, event.keysym.scancode}, down);
}

bool IsMouse(Uint32 windowId, Uint32 mouseId) {
    // The system repeats touches as mouse events.
    return Counts(windowId) && mouseId != SDL_TOUCH_MOUSEID;
}

void ReadMouseMotion(const SDL_MouseMotionEvent& event) {
    if (!IsMouse(event.windowID, event.which)) return;
    state->mousePosition = Window::ToScreen({event.x, event.y});
    AddPointerChange({Kind::Move, kMouseId, state->mousePosition});
}

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

void ReadMouseButton(const SDL_MouseButtonEvent& event) {
    const std::optional<MouseButton> button = ToMouseButton(event.button);
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a change to the state the button already has, so presses and releases alternate.
    // `button` is tested before it is read.
    if (!IsMouse(event.windowID, event.which) || !button || Mouse(*button).held == down) return;
    state->mousePosition = Window::ToScreen({event.x, event.y});
    state->mouseButtons[static_cast<int>(*button)].Set(down);
    AddPointerChange({down ? Kind::Press : Kind::Release, PointerIdOf(*button), state->mousePosition});
    ControlChanged(Control::Of(*button), down);
}

void ReadMouseWheel(const SDL_MouseWheelEvent& event) {
    if (IsMouse(event.windowID, event.which)) state->mouseWheel += Vec2(event.preciseX, event.preciseY);
}

auto FindTouch(int id) {
    return std::ranges::find(state->touches, id, &Touch::id);
}

void BeginTouch(const SDL_TouchFingerEvent& event, Vec2 position) {
    int id = 0;
    while (FindTouch(id) != state->touches.end()) ++id;
    state->touches.push_back({id, position});
    state->contacts.push_back({event.touchId, event.fingerId, id});
    AddPointerChange({Kind::Press, id, position});
    // On tvOS touches come from the remote, so they are no sign of a touch screen.
    if (Device::Current().platform != Platform::TvOS) Device::Current().hasTouchScreen = true;
}

bool IsFinger(const SDL_TouchFingerEvent& event) {
    if (IsVirtualWindowId(event.windowID)) return true;
    if (!state->useRealDevices || event.touchId == SDL_MOUSE_TOUCHID) return false;
    // A laptop's track pad reports fingers too, but it already moves the mouse.
    return SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT || !Device::Current().IsDesktop();
}

void ReadFinger(const SDL_TouchFingerEvent& event) {
    if (!IsFinger(event)) return;
    // SDL counts from 0 to 1 down from the top: at a height of 800, a y of 0.25 becomes 600 from
    // the bottom.
    const Vec2 position = Vec2(event.x, 1 - event.y) * Window::Size();
    const auto contact = std::ranges::find_if(state->contacts, [&](const Contact& each) {
        return each.surface == event.touchId && each.finger == event.fingerId;
    });
    if (contact == state->contacts.end()) {
        // Motion or lifting of a finger whose arrival was not taken in is ignored.
        if (event.type == SDL_FINGERDOWN) BeginTouch(event, position);
        return;
    }
    // The touch is still there: it leaves the list in the `BeginFrame` after it lifts, while its
    // contact goes at the moment of lifting.
    Touch& touch = *FindTouch(contact->id);
    touch.delta += position - touch.position;
    touch.position = position;
    touch.lifted = event.type == SDL_FINGERUP;
    AddPointerChange({touch.lifted ? Kind::Release : Kind::Move, touch.id, position});
    // If SDL reports the same finger id again in this frame, it then begins a new touch.
    if (touch.lifted) state->contacts.erase(contact);
}

void SetPadControl(SDL_JoystickID pad, Control control, float value) {
    // Read before `Set` changes it. `Value` is the furthest of the pads, so a control that another
    // pad already holds does not count as newly chosen.
    const bool wasDown = Value(control) >= kDeliberatePush;
    if (state->pads.Set(pad, control, value)) ControlChanged(control, !wasDown && value >= kDeliberatePush);
}

void ReadPadButton(const SDL_ControllerButtonEvent& event) {
    SetPadControl(event.which, {Control::Kind::PadButton, event.button}, event.state == SDL_PRESSED);
}

void ReadPadAxis(const SDL_ControllerAxisEvent& event) {
    // The raw value goes down to -32768, just past -1, and clamping brings it back. Writing both
    // halves each time resets the side a stick has left: -16384 sets positive to 0 and negative to
    // about 0.5.
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    SetPadControl(event.which, {Control::Kind::PadAxisPositive, event.axis}, Clamp01(value));
    SetPadControl(event.which, {Control::Kind::PadAxisNegative, event.axis}, Clamp01(-value));
}

void RescanPads() {
    state->pads.Rescan(state->useRealDevices);
    // A pad that went takes its values with it, so actions held by it alone are let go here.
    Actions::Refresh();
}

void ReadWindow(const SDL_WindowEvent& event, SystemRequests& requests) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: requests.suspended = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        // The last of several such events in a frame decides: minimized and then restored leaves
        // false.
        case SDL_WINDOWEVENT_MAXIMIZED: requests.suspended = false; break;
        case SDL_WINDOWEVENT_LEAVE:
            if (Counts(event.windowID)) AddPointerChange({Kind::LeaveWindow, kMouseId, state->mousePosition});
            break;
    }
}

void ReadEvent(const SDL_Event& event, SystemRequests& requests) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return ReadKey(event.key);
        case SDL_MOUSEMOTION: return ReadMouseMotion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return ReadMouseButton(event.button);
        case SDL_MOUSEWHEEL: return ReadMouseWheel(event.wheel);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: return ReadFinger(event.tfinger);
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: return ReadPadButton(event.cbutton);
        case SDL_CONTROLLERAXISMOTION: return ReadPadAxis(event.caxis);
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED: return RescanPads();
        case SDL_WINDOWEVENT: return ReadWindow(event.window, requests);
        case SDL_APP_WILLENTERBACKGROUND: requests.suspended = true; break;
        case SDL_APP_DIDENTERFOREGROUND: requests.suspended = false; break;
        case SDL_QUIT: requests.quit = true; break;
    }
}

void RaiseFingerNotices() {
    for (const auto& [kind, id, position] : state->pointerChanges) {
        // The right (-2) and middle (-3) buttons raise nothing.
        if (id < kMouseId) continue;
        const int finger = id == kMouseId ? kMouseFinger : id;
        if (kind == Kind::Press) {
            state->pressTimes[id] = Clock::RealNow();
            state->onFingerDown(finger, position);
        } else if (kind == Kind::Release) {
            state->onFingerUp(finger, position, Clock::RealNow() - state->pressTimes[id]);
        }
    }
}

}  // namespace

// The hint has to be set before the events start, as SDL looks at it then.
void Open() {
    // The main loop looks after signals, and a test must stay killable.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_WasInit(SDL_INIT_EVENTS) && SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(SDL_GetError());
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

void UseRealDevices() {
    state->useRealDevices = true;
    // The driver has to run before the scan, as SDL lists no pads without it.
    Pads::StartDriver();
    state->pads.Rescan(true);
}

SystemRequests Read() {
    BeginFrame();
    SystemRequests requests;
    for (SDL_Event event; SDL_PollEvent(&event);) ReadEvent(event, requests);
    // Comes after the last event, so handlers find the devices in their final state for the frame.
    RaiseFingerNotices();
    return requests;
}

float Value(Control control) {
    if (control.IsOnPad()) return state->pads.Value(control);
    // A code out of range throws here, from `test` or `at`.
    return control.kind == Control::Kind::Key ? state->keys.test(control.code)
                                              : state->mouseButtons.at(control.code).held;
}

std::optional<Control> PressedControl() {
    return state->pressedControl;
}

int PadCount() {
    return state->pads.Count();
}

Vec2 MousePosition() {
    return state->mousePosition;
}

const ButtonState& Mouse(MouseButton button) {
    return state->mouseButtons[static_cast<int>(button)];
}

Vec2 MouseWheel() {
    return state->mouseWheel;
}

std::span<const Touch> Touches() {
    return state->touches;
}

std::span<const PointerChange> PointerChanges() {
    return state->pointerChanges;
}

Event<int, Vec2>& OnFingerDown() {
    return state->onFingerDown;
}

Event<int, Vec2, float>& OnFingerUp() {
    return state->onFingerUp;
}

}  // namespace engine::Input
