/*
 * Turns what a player wants to do into events of the session's device, and runs frames until the
 * game has answered. Buttons go through Hold and Click, while pointer work runs from Grab through
 * Sweep or MoveTo to Drop, with Aim sending each position. Steer only stores a direction, which
 * BeforeFrame sends. Since the game moves on during most calls, controls and targets are passed as
 * functions and asked for again after each wait. What cannot be reached within its limits throws.
 */
#include "hands.h"

#include <fmt/core.h>

#include <deque>
#include <map>

#include "core/save/save_manager.h"
#include "engine/physics/collider.h"
#include "engine/platform/window.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/focusable.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/controls/track_control.h"
#include "engine/ui/events/event_router.h"
#include "hero/input/player_cursor.h"
#include "hero/input/ruvek_touch_ui.h"
#include "hero/input/rvk_apple_tv_input.h"
#include "hero/input/rvk_input_button.h"
#include "hero/rvk_character_controller.h"
#include "ui/pager/drum_indicator.h"

namespace playtest {
namespace {

using engine::Focusable;
using engine::Heading;
using engine::Pager;
using engine::Ref;
using engine::Vec2;
using Ruvek::PlayerCursor;

constexpr Button kJump{"Space", "a"};
// Hold uses the second name for the pad alone, so the remote gets the keyboard names of these two.
constexpr Button kCursorClick{"Select", "x"};
constexpr Button kCursorMode{"Tab", "y"};
// FirstMove tries the headings in this order, so of two equally short ways the one listed first
// wins. It also returns pointers into this table, which must therefore stay static.
constexpr std::pair<Heading, Button> kHeadings[] = {
    {Heading::Up, kUp}, {Heading::Down, kDown}, {Heading::Left, kLeft}, {Heading::Right, kRight}};

// Each task has a finger of its own, so that walking, jumping and pointing can overlap on a touch
// screen.
constexpr int kPointingFinger = 0;
constexpr int kWalkingFinger = 1;
constexpr int kJumpingFinger = 2;

constexpr float kPressSeconds = 0.05f;
constexpr float kPatienceSeconds = 5;
constexpr float kCloseEnoughPixels = 2;
constexpr float kStickDeadZone = 0.2f;
// These limits end a search that makes no headway with an error instead of letting it run for
// ever.
constexpr int kMostFocusMoves = 60;
constexpr int kMostSwipes = 12;
constexpr int kMostPageTurns = 30;
constexpr float kSwipeSeconds = 0.15f;
// The remote's cursor moves a quarter as far as the finger on its surface.
constexpr float kRemoteGearing = 4;
// Long enough for the remote's cursor to glide to a new selection.
constexpr float kGlideSeconds = 0.6f;

Vec2 ScreenMiddle() {
    return engine::Window::Size() / 2.f;
}

/// Where the remote's cursor rests while the thumb is still: on the selected collider, which may be moving.
Vec2 RemoteRest() {
    using Ruvek::RVKAppleTVInput;
    // With nothing selected, the rest is taken to be the middle of the screen.
    const auto remote = RequireDog().GetInput<RVKAppleTVInput>();
    return remote->selectedCollider ? OnScreen(RVKAppleTVInput::GetColliderPosition(remote->selectedCollider))
                                    : ScreenMiddle();
}

/// The first move of a shortest way from one control to another.
const Button* FirstMove(const Ref<Focusable>& from, const Ref<Focusable>& to) {
    // A breadth-first search in which the map is also the list of controls already seen.
    // Neighbours of the start store their own button and later controls inherit it: if B is below
    // A and C is right of B, the way from A to C gives Down. The start itself maps to null.
    std::map<Focusable*, const Button*> firstMoves{{from.Get(), nullptr}};
    for (std::deque<Focusable*> open{from.Get()}; !open.empty(); open.pop_front()) {
        Focusable* control = open.front();
        if (to == control) return firstMoves[control];
        for (const auto& [heading, button] : kHeadings) {
            // Left and Right change a slider's value instead of moving the focus, so they are no
            // way out of it.
            const bool movesTheValue =
                dynamic_cast<engine::ValueSlider*>(control) && (heading == Heading::Left || heading == Heading::Right);
            const Ref<Focusable> next = movesTheValue ? nullptr : control->Neighbour(heading);
            if (!next || !next->IsLive()) continue;
            // `emplace` keeps an earlier entry, so a control reached twice keeps its shortest way
            // and is queued once.
            if (firstMoves.emplace(next.Get(), from == control ? &button : firstMoves[control]).second)
                open.push_back(next.Get());
        }
    }
    // No way leads there.
    return nullptr;
}

// Null when there is no router, no selection, or a selected node without a Focusable.
Ref<Focusable> FocusedControl() {
    const auto router = engine::EventRouter::Current();
    return router && router->Selected() ? router->Selected()->Get<Focusable>() : nullptr;
}

// Gives null for a missing, unfit or unusable control alike, so callers can wait on one test.
Ref<Focusable> UsableControl(const std::string& name) {
    const auto control = FindNode(name) ? FindNode(name)->Get<Focusable>() : nullptr;
    return control && control->IsUsable() ? control : nullptr;
}

/// The outermost pager that has `node` on a page other than the one it shows.
Ref<Pager> PagerTurnedAway(const engine::Node& node) {
    Ref<Pager> outermost;
    for (const Ref<Pager>& pager : engine::Scenes::FindAll<Pager>()) {
        // A negative page means that the node is not on this pager at all.
        const int page = pager->PageOf(node);
        if (page < 0 || page == pager->CurrentPage()) continue;
        // With pagers inside pagers the outer one has to turn first, since the inner one is out of
        // view until then.
        if (!outermost || outermost->GetNode().IsInside(pager->GetNode())) outermost = pager;
    }
    return outermost;
}

/// The row of buttons, one for each page, that follows the pager and turns it with the page keys.
Ref<Ruvek::DrumIndicator> IndicatorOf(const Pager& pager) {
    for (const auto& row : engine::Scenes::FindAll<Ruvek::DrumIndicator>()) {
        if (row->IsLive() && row->scroller == &pager) return row;
    }
    return nullptr;
}

}  // namespace

// The direction is let go on the old device before `device` changes, or its key would stay down
// there. With `heldDirection` back at 0, the next BeforeFrame presses a wanted direction again on
// the pad.
void Hands::PlugPad() {
    HoldWalk(std::exchange(heldDirection, 0), false);
    pad.emplace();
    device = Device::Pad;
}

// The release has to come before the reset, as Hold still needs the pad for it. A session that
// began with a pad falls back to the keyboard.
void Hands::UnplugPad() {
    HoldWalk(std::exchange(heldDirection, 0), false);
    pad.reset();
    device = session.settings.device == Device::Pad ? Device::Keyboard : session.settings.device;
}

void Hands::Hold(const Button& button, bool held) {
    if (device == Device::Pad) return pad->Press(button.padControl, held ? 1 : 0);
    held ? engine::VirtualKeyboard::Press(button.key) : engine::VirtualKeyboard::Release(button.key);
}

// Frames run after the press and after the release, so the game sees both, and two clicks in a row
// stay apart.
void Hands::Click(const Button& button) {
    for (bool held : {true, false}) {
        Hold(button, held);
        session.RunSeconds(kPressSeconds);
    }
}

void Hands::HoldOnScreen(const engine::Node& button, int finger, bool held) {
    held ? engine::VirtualTouchScreen::Press(OnScreen(button), finger)
         : engine::VirtualTouchScreen::Release(OnScreen(button), finger);
}

void Hands::HoldWalk(int direction, bool held) {
    if (direction == 0) return;
    if (device != Device::Touch) return Hold(direction < 0 ? kLeft : kRight, held);
    const auto panel = engine::Scenes::Find<Ruvek::RuvekTouchUI>();
    // Without the panel there is no button to touch, so the finger is lifted whatever `held` says.
    if (!panel) return engine::VirtualTouchScreen::Release({}, kWalkingFinger);
    HoldOnScreen((direction < 0 ? panel->moveLeftButton : panel->moveRightButton)->GetNode(), kWalkingFinger, held);
}

void Hands::BeforeFrame() {
    if (device == Device::Remote) {
        // The remote's cursor rests on what it holds, so the thumb follows that to keep the cursor in place.
        if (grabbing) Aim(pointer);
        LeaveCursorModeToSteer();
    }
    // An unchanged direction sends nothing, so the key simply stays down.
    if (wantedDirection == heldDirection) return;
    // From left to right this lifts Left and presses Right before the same frame, leaving no frame
    // without a direction. HoldWalk ignores 0, which covers starting and stopping.
    HoldWalk(heldDirection, false);
    HoldWalk(heldDirection = wantedDirection, true);
}

// In cursor mode the remote steers the cursor, not the dog; a player switches the mode off to walk or jump, and leaves
// it on between taps, which a double tap needs.
void Hands::LeaveCursorModeToSteer() {
    // The tap on the mode key is spread over two calls: one presses it and sets `switchingMode`,
    // and the next, a frame later, releases it.
    if (std::exchange(switchingMode, false)) return engine::VirtualKeyboard::Release(kCursorMode.key);
    const bool wantsTheDog = wantedDirection != 0 || heldDirection != 0 || jumpHeld;
    // Between Grab and Drop the cursor is needed, so the mode stays on even if the dog is to walk.
    if (pointing || !*PlayerCursor::active || !wantsTheDog) return;
    engine::VirtualKeyboard::Press(kCursorMode.key);
    switchingMode = true;
}

void Hands::HoldJump(bool held) {
    // Noted for every device, because LeaveCursorModeToSteer reads it before the next frame.
    jumpHeld = held;
    if (device != Device::Touch) return Hold(kJump, held);
    const auto panel = engine::Scenes::Find<Ruvek::RuvekTouchUI>();
    if (!panel) return engine::VirtualTouchScreen::Release({}, kJumpingFinger);
    HoldOnScreen(panel->jumpButton->GetNode(), kJumpingFinger, held);
}

void Hands::FocusControl(const std::string& name) {
    TurnPagesTo(name);
    FocusControl([&] { return UsableControl(name); }, name);
}

void Hands::FocusControl(engine::FunctionRef<Ref<Focusable>()> control, std::string_view label) {
    // FirstMove needs a place to start from, so some control must have the focus as well.
    session.RunUntil([&] { return control() && FocusedControl(); }, kPatienceSeconds,
                     fmt::format("'{}' did not become usable, with the focus somewhere,", label));
    // The way is worked out anew after each click, so a focus that lands elsewhere than expected
    // is still led on from there.
    for (int moves = 0; FocusedControl() != control(); ++moves) {
        const Button* move =
            FocusedControl() && moves < kMostFocusMoves ? FirstMove(FocusedControl(), control()) : nullptr;
        if (!move) throw std::runtime_error(fmt::format("the focus cannot reach '{}'", label));
        Click(*move);
    }
}

void Hands::PressControl(const std::string& name) {
    TurnPagesTo(name);
    PressControl([&] { return UsableControl(name); }, name);
}

void Hands::PressControl(engine::FunctionRef<Ref<Focusable>()> control, std::string_view label) {
    if (device != Device::Touch) {
        FocusControl(control, label);
        return Click(kSubmit);
    }
    // A start at -1 makes the first look fail for a control in view, so at least two looks are
    // compared. The control stands still when it moved less than half a pixel between them; a tap
    // on one that is still sliding in could miss it.
    Vec2 last(-1);
    const auto standsStill = [&] {
        if (!control()) return false;
        const Vec2 before = std::exchange(last, OnScreen(control()->GetNode()));
        return engine::Distance(before, last) < kCloseEnoughPixels / 4;
    };
    session.RunUntil(standsStill, kPatienceSeconds, fmt::format("'{}' did not become usable", label));
    Grab([&] { return last; });
    Drop();
}

// A control on a page out of view is not in use, so the pages are turned to it first, as a player would.
void Hands::TurnPagesTo(const std::string& name) {
    // Each pass turns one pager once and then looks again. Going from page 0 to page 3 by the page
    // keys takes three passes, and a pager inside another gets its turn after the outer one.
    for (int turns = 0;; ++turns) {
        const Ref<engine::Node> node = FindNode(name);
        // A missing node or a control already usable needs no turning; the caller's own wait deals
        // with a name that never appears.
        const Ref<Pager> pager = node && !UsableControl(name) ? PagerTurnedAway(*node) : nullptr;
        if (!pager) return;
        if (turns == kMostPageTurns) throw std::runtime_error(fmt::format("the pages do not turn to '{}'", name));
        // A menu lets its pages be turned only once it has shown the first.
        session.RunUntil([&] { return !pager || pager->IsLive(); }, kPatienceSeconds, "the pages could not be turned");
        // The pager may have vanished during the wait, so the search starts over.
        if (!pager) continue;
        // Kept from before the turn, since the wait below ends once the page differs from it.
        const int from = pager->CurrentPage();
        TurnPage(*pager, pager->PageOf(*node));
        session.RunUntil([&] { return !pager || pager->CurrentPage() != from; }, kPatienceSeconds,
                         "the pages did not turn");
        Vec2 last(-1);
        // At rest means the same position at two tests in a row.
        const auto rests = [&] { return !pager || std::exchange(last, pager->Position()) == last; };
        session.RunUntil(rests, kPatienceSeconds, "the pages did not come to rest");
    }
}

void Hands::TurnPage(const Pager& pager, int page) {
    const int way = page > pager.CurrentPage() ? 1 : -1;
    if (device == Device::Touch) {
        // A swipe across the middle of the pages, let go while still moving.
        const Vec2 middle = OnScreen(pager.GetNode());
        // A quarter of the pager's width, turned from world units into pixels as the difference of
        // two screen points. Its sign follows `way`.
        const Vec2 reach = OnScreen(pager.GetNode(), {pager.Area().WorldRect().width / 4 * way, 0}) - middle;
        Grab([&] { return middle + reach; });
        // Runs from middle + reach at 0, through the middle at 0.5, to middle - reach at 1, so the
        // finger moves left to reach a later page.
        Sweep([&](float fraction) { return middle + reach * (1 - 2 * fraction); }, kSwipeSeconds);
        return Drop();
    }
    const Ref<Ruvek::DrumIndicator> row = IndicatorOf(pager);
    // The remote has no page keys, but it can walk the focus to the page's own button in the row.
    if (row && device != Device::Remote) return Click(way > 0 ? kNextTab : kPreviousTab);
    if (!row || !row->buttons.HasIndex(page)) throw std::runtime_error("no row of page buttons follows that pager");
    const Ref<engine::PushButton> button = row->buttons[page];
    // Goes back through PressControl, which walks the focus to the button and submits it.
    PressControl([&] { return button && button->IsUsable() ? Ref<Focusable>(button) : nullptr; }, button->Name());
}

// The game moves the pad's cursor, so its place is read back; for the others it is the last
// position aimed at.
Vec2 Hands::PointerPosition() const {
    return device == Device::Pad ? *PlayerCursor::position : pointer;
}

void Hands::Aim(Vec2 position) {
    pointer = position;
    switch (device) {
        case Device::Keyboard: return engine::VirtualMouse::Move(position);
        case Device::Touch:
            if (grabbing) engine::VirtualTouchScreen::Move(position, kPointingFinger);
            return;
        case Device::Remote:
            // The thumb's distance from the middle is four times the cursor's distance from its
            // rest: to hold the cursor 10 pixels to the right, the thumb goes 40 pixels to the
            // right.
            if (grabbing) engine::VirtualTouchScreen::Move(ScreenMiddle() + (position - RemoteRest()) * kRemoteGearing);
            return;
        case Device::Pad: break;
    }
    const Vec2 way = position - *PlayerCursor::position;
    const auto tilt = [&](float pixels, std::string_view plus, std::string_view minus) {
        // The tilt shrinks as the cursor comes near. At `cursorSensitivity` pixels or more it is
        // 1, at half of that 0.6, and it never falls below the 0.2 of the dead zone until less
        // than half a pixel is left, when the stick is let go.
        const float speed = engine::Clamp01(std::abs(pixels) / Ruvek::SaveManager::settings().cursorSensitivity);
        pad->Press(pixels > 0 ? plus : minus, std::abs(pixels) < 0.5f ? 0 : engine::Lerp(kStickDeadZone, 1.f, speed));
    };
    tilt(way.x, "+rightx", "-rightx");
    // The signs are the other way round from the line above: a larger y asks for "-righty".
    tilt(way.y, "-righty", "+righty");
}

// A mouse or finger is there at once; the pad's cursor has to travel.
void Hands::Settle(engine::FunctionRef<Vec2()> target) {
    // Remembered to measure how far the target moves between tests. That distance is added to the
    // tolerance, so a target moving 5 pixels a frame counts as reached within 7.
    Vec2 before = target();
    const auto arrived = [&] {
        const Vec2 position = target();
        const float targetSpeed = engine::Distance(std::exchange(before, position), position);
        // Checked on every device, so a spot outside the window fails at once instead of using up
        // the wait.
        if (!engine::Rect{0, 0, engine::Window::Size().x, engine::Window::Size().y}.Contains(position)) {
            throw std::runtime_error(
                fmt::format("that is off the screen, at pixel {:.0f} {:.0f}", position.x, position.y));
        }
        const bool there = engine::Distance(PointerPosition(), position) < kCloseEnoughPixels + targetSpeed;
        // Aiming the pad at its own cursor leaves no distance to go, which centres the stick.
        Aim(there && device == Device::Pad ? PointerPosition() : position);
        return there || device != Device::Pad;
    };
    session.RunUntil(arrived, kPatienceSeconds, "the pad's cursor did not get there");
}

// The remote picks colliders, not pixels, so a spot is reached once the selected collider contains
// it.
void Hands::SelectWithRemote(const Spot& spot) {
    const auto isSelected = [&] {
        const auto selected = RequireDog().GetInput<Ruvek::RVKAppleTVInput>()->selectedCollider;
        return selected && selected->Contains(InWorld(spot()));
    };
    if (*PlayerCursor::active && isSelected()) {
        // Already there, as for the second tap of a double tap; a drag may have left the cursor on its way back.
        const auto resting = [] {
            return engine::Distance(*PlayerCursor::position, RemoteRest()) < kCloseEnoughPixels;
        };
        // Waits at most one glide and goes on even if the cursor has not come to rest.
        for (float waited = 0; waited < kGlideSeconds && !resting(); waited += session.frameSeconds) session.RunFrame();
        pointer = *PlayerCursor::position;
        return;
    }
    if (!*PlayerCursor::active) Click(kCursorMode);
    // The comma runs a glide before each test, so a selection is judged only after the cursor has
    // had time to get there.
    for (int swipes = 0; session.RunSeconds(kGlideSeconds), !isSelected(); ++swipes) {
        if (swipes == kMostSwipes) throw std::runtime_error("the remote cannot select that");
        // Eight pixels a frame over six frames make a swipe of 48 pixels. Its direction is taken
        // from where the cursor is now, so each swipe corrects the last.
        const Vec2 stroke = engine::Normalized(spot() - *PlayerCursor::position) * 8.f;
        engine::VirtualTouchScreen::Press(ScreenMiddle());
        for (float frame = 1; frame <= 6; ++frame) {
            // The frame runs before the move, so the game sees the thumb come down before it
            // slides.
            session.RunFrame();
            engine::VirtualTouchScreen::Move(ScreenMiddle() + stroke * frame);
        }
        session.RunFrame();
        engine::VirtualTouchScreen::Release(ScreenMiddle() + stroke * 6.f);
    }
    // Later drags start from where the cursor really is.
    pointer = *PlayerCursor::position;
}

void Hands::Grab(const Spot& spot) {
    // Set before the hands set out, or BeforeFrame could switch the remote's cursor mode off on
    // the way.
    pointing = true;
    try {
        device == Device::Remote ? SelectWithRemote(spot) : Settle(spot);
    } catch (const std::exception&) {
        // The monkey plays on after a spot that the hands cannot reach.
        pointing = false;
        throw;
    }
    // Set only on arrival: until then Aim must not move a finger that is not down.
    grabbing = true;
    if (device == Device::Keyboard) engine::VirtualMouse::Press(pointer);
    if (device == Device::Touch) engine::VirtualTouchScreen::Press(pointer, kPointingFinger);
    if (device == Device::Remote) engine::VirtualTouchScreen::Press(ScreenMiddle());
    if (device == Device::Pad || device == Device::Remote) Hold(kCursorClick, true);
    session.RunSeconds(kPressSeconds);
}

void Hands::Sweep(engine::FunctionRef<Vec2(float)> path, float seconds) {
    // At least one frame, however short the time: 0.15 seconds at 60 frames a second are 9 frames.
    const int frames = std::max(1, engine::RoundToInt(seconds / session.frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        Aim(path(static_cast<float>(frame) / static_cast<float>(frames)));
        session.RunFrame();
    }
    // Gives the pad's cursor time to catch up with the end of the path.
    Settle([&] { return path(1); });
}

void Hands::MoveTo(const Spot& spot, float seconds) {
    // The start is fixed once, but `spot` is asked at each step, so the path bends towards a
    // moving target and ends on it.
    Sweep([&, from = PointerPosition()](float fraction) { return engine::Lerp(from, spot(), fraction); }, seconds);
}

void Hands::Drop() {
    // Cleared first, so that the frames below do not move a lifted finger.
    grabbing = false;
    if (device == Device::Keyboard) engine::VirtualMouse::Release(pointer);
    if (device == Device::Touch || device == Device::Remote)
        engine::VirtualTouchScreen::Release(pointer, kPointingFinger);
    if (device == Device::Pad || device == Device::Remote) Hold(kCursorClick, false);
    session.RunSeconds(kPressSeconds);
    // Cleared last, so the remote stays in cursor mode until the game has seen the release.
    pointing = false;
}

}  // namespace playtest
