/*
 * Passes the walk and jump actions to the hero in the frames in which this source drives it, and
 * keeps the virtual cursor hidden meanwhile. Where a hardware cursor is shown, its look follows
 * what lies under the mouse.
 */
#include "hero/input/rvk_keyboard_input.h"

#include "engine/content/type.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "hero/input/player_cursor.h"

namespace Ruvek {
namespace {

void UpdateHardwareCursor() {
    // Which cursor to show takes a search of the world under the mouse, for nothing while there is none to show.
    if constexpr (!PlayerCursor::kShowsHardwareCursor) return;
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec2 point(camera->ScreenToWorld({engine::Input::MousePosition(), 0}));
    // This test comes first, so a button held over empty ground still shows the normal cursor;
    // click and hover need a touch collider under the mouse.
    if (!engine::Physics::FindAt(point, PlayerCursor::TouchLayer())) {
        PlayerCursor::ShowHWNormal();
    } else if (engine::Input::Mouse(engine::MouseButton::Left).held) {
        PlayerCursor::ShowHWClick();
    } else {
        PlayerCursor::ShowHWHover();
    }
}

}  // namespace

RUVEK_REGISTER(RVKKeyboardInput);

void RVKKeyboardInput::Describe(engine::Type<RVKKeyboardInput>& type) {
    type.Base<RVKInput>();
}

void RVKKeyboardInput::Activate() {
    type = RVKInputType::KEYBOARD;
    RVKInput::Activate();
}

void RVKKeyboardInput::OnFrame() {
    if (!DrivesHero()) return;
    // The cursor's state is shared with the other sources, so it is set again in each driving
    // frame rather than once on activation.
    PlayerCursor::active = false;
    PlayerCursor::alpha = 0;
    WalkAndJump();
    UpdateHardwareCursor();
}

}  // namespace Ruvek
