/*
 * Drives the hero from a game pad: each frame the walk and jump actions go out through the base
 * class, while a second pair of axes moves the virtual cursor. The cursor lives in static state of
 * PlayerCursor, so activation sets it up and deactivation hides it before destroying the pointer.
 */
#include "hero/input/rvk_game_pad_input.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/platform/window.h"
#include "hero/input/player_cursor.h"
#include "hero/input/player_input.h"
#include "ui/screens/canvas_switcher.h"

namespace Ruvek {
namespace {

// Alpha must be above this value, so a cursor at exactly 0.1 already counts as faded.
constexpr float kFaintestVisible = 0.1f;

}  // namespace

RUVEK_REGISTER(RVKGamePadInput);

void RVKGamePadInput::Describe(engine::Type<RVKGamePadInput>& type) {
    type.Base<RVKInput>();
}

void RVKGamePadInput::Activate() {
    // Has to come before the base call, which copies `type` into `latestType` and tells the
    // listeners.
    type = RVKInputType::GAME_PAD;
    PlayerCursor::LoadPointer();
    PlayerCursor::active = true;
    PlayerCursor::position = engine::Window::Size() / 2.f;
    PlayerCursor::alpha = 1;
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = false;
    RVKInput::Activate();
}

void RVKGamePadInput::Deactivate() {
    PlayerCursor::active = false;
    PlayerCursor::DestroyPointer();
    RVKInput::Deactivate();
}

void RVKGamePadInput::OnFrame() {
    if (DrivesHero()) {
        // Outside the game canvas the flag keeps whatever value it had.
        if (CanvasSwitcher::isGame()) PlayerCursor::active = true;
        WalkAndJump();
        SteerCursor();
    }
    // A cursor that has faded away still clicks the world, but must not light up whichever menu button it lies on.
    if (CanvasSwitcher::isGame() || *PlayerCursor::alpha > kFaintestVisible) PlayerCursor::ActAsPointer();
}

void RVKGamePadInput::OnGui() {
    PlayerCursor::Render();
}

void RVKGamePadInput::SteerCursor() {
    const engine::Vec2 stick = PlayerInput::Get().Axes(PlayerInput::CursorHorizontal, PlayerInput::CursorVertical);
    const bool click = PlayerInput::Get().IsHeld(PlayerInput::CursorClick);
    PlayerCursor::Fade(click || stick != engine::Vec2());
    PlayerCursor::dotted = false;
    PlayerCursor::cursorDown = click;
    // Applied once a frame, whatever the frame's length: at a sensitivity of 8, a stick at (0.5,
    // 0) moves the cursor 4 pixels to the right.
    const float pixelsPerFrame = SaveManager::settings().cursorSensitivity;
    PlayerCursor::position = PlayerCursor::ClampToScreen(*PlayerCursor::position + stick * pixelsPerFrame);
}

}  // namespace Ruvek
