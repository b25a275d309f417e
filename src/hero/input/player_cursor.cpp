/*
 * Keeps the one virtual cursor as static state and draws it. An input source sets the position,
 * size and flags, and calls `Fade` and `ActAsPointer` as its frames go by. `Render` draws nothing
 * until the cursor is active and its picture is loaded.
 */
#include "hero/input/player_cursor.h"

#include "engine/content/assets.h"
#include "engine/platform/window.h"
#include "engine/render/gui.h"
#include "engine/render/texture.h"
#include "engine/scene/clock.h"
#include "engine/ui/events/event_router.h"

namespace Ruvek {
namespace {

constexpr float kFadeInRate = 10;
constexpr float kFadeOutRate = 2;

/// The layers are read once for the application, so their names need not be looked up in every frame.
engine::Static<std::optional<engine::LayerMask>> touchLayer;

void LoadIfMissing(engine::Ref<engine::Texture>& picture, std::string_view path) {
    if (!picture) picture = engine::Resources::Load<engine::Texture>(path);
}

}  // namespace

void PlayerCursor::LoadPointer() {
    LoadIfMissing(*pointerNormal, "AppleTV/Pointer");
    LoadIfMissing(*pointerDotted, "AppleTV/Pointer Dotted");
    LoadIfMissing(*pointerClick, "AppleTV/PointerClick");
}

// Lets go of the pictures; the next `LoadPointer` fetches them again.
void PlayerCursor::DestroyPointer() {
    *pointerNormal = *pointerDotted = *pointerClick = nullptr;
}

void PlayerCursor::Render() {
    // A press wins over the dotted look.
    const engine::Ref<engine::Texture>& picture = *cursorDown ? *pointerClick
                                                  : *dotted   ? *pointerDotted
                                                              : *pointerNormal;
    if (!*active || !picture) return;

    const float height = engine::Window::Size().y;
    // The tint is shared by everything drawn after this, so it is put back at the end.
    const engine::Color tint = engine::Gui::Tint();
    engine::Gui::SetTint(engine::kWhite.WithAlpha(*alpha));
    // `position` counts y up from the bottom, the GUI down from the top: on a height of 1000, y
    // 200 becomes 800.
    const engine::Vec2 fromTopLeft(position->x, height - position->y);
    engine::Gui::DrawTexture(engine::Rect::FromCenter(fromTopLeft, engine::Vec2(*size * height)), *picture);
    engine::Gui::SetTint(tint);
}

void PlayerCursor::Fade(bool shown) {
    // Covers a share of what is left: at 60 frames a second about 1/6 per frame in, 1/30 out.
    alpha = engine::Lerp(*alpha, shown ? 1 : 0, engine::Clock::RealDelta() * (shown ? kFadeInRate : kFadeOutRate));
}

void PlayerCursor::ActAsPointer() {
    if (*active) engine::EventRouter::PointCursorAt(*position);
}

engine::LayerMask PlayerCursor::TouchLayer() {
    if (!*touchLayer) touchLayer = engine::LayerMask::Of(engine::FindLayer("TouchColliders"));
    return **touchLayer;
}

engine::Vec2 PlayerCursor::ClampToScreen(engine::Vec2 point) {
    return glm::clamp(point, engine::Vec2(), engine::Window::Size());
}

}  // namespace Ruvek
