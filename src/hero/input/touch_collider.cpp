/*
 * Filters the pointer events that reach a collider and raises its own event for each one it
 * accepts. Every kind of event has its own switch and mouse button, checked in one place together
 * with the live and interactable state. Clicks and presses must also keep a least pause, each
 * measured on its own. The flags for a pointer being down or inside change before the event is
 * raised, so listeners already see the new state.
 */
#include "hero/input/touch_collider.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

RUVEK_REGISTER(TouchCollider);

void TouchCollider::Describe(engine::Type<TouchCollider>& type) {
    type.Field("interactable", &TouchCollider::interactable)
        .Field("minClickDelay", &TouchCollider::minClickDelay)
        .Field("supportOnClick", &TouchCollider::supportOnClick)
        .Field("mouseButtonOnClick", &TouchCollider::mouseButtonOnClick)
        .Field("onClick", &TouchCollider::onClick)
        .Field("supportOnDown", &TouchCollider::supportOnDown)
        .Field("mouseButtonOnDown", &TouchCollider::mouseButtonOnDown)
        .Field("onDown", &TouchCollider::onDown)
        .Field("supportOnUp", &TouchCollider::supportOnUp)
        .Field("mouseButtonOnUp", &TouchCollider::mouseButtonOnUp)
        .Field("onUp", &TouchCollider::onUp)
        .Field("supportOnEnter", &TouchCollider::supportOnEnter)
        .Field("mouseButtonOnEnter", &TouchCollider::mouseButtonOnEnter)
        .Field("onEnter", &TouchCollider::onEnter)
        .Field("supportOnExit", &TouchCollider::supportOnExit)
        .Field("mouseButtonOnExit", &TouchCollider::mouseButtonOnExit)
        .Field("onExit", &TouchCollider::onExit)
        .Field("supportOnBeginDrag", &TouchCollider::supportOnBeginDrag)
        .Field("mouseButtonOnBeginDrag", &TouchCollider::mouseButtonOnBeginDrag)
        .Field("onBeginDrag", &TouchCollider::onBeginDrag)
        .Field("supportOnDrag", &TouchCollider::supportOnDrag)
        .Field("mouseButtonOnDrag", &TouchCollider::mouseButtonOnDrag)
        .Field("onDrag", &TouchCollider::onDrag)
        .Field("supportOnEndDrag", &TouchCollider::supportOnEndDrag)
        .Field("mouseButtonOnEndDrag", &TouchCollider::mouseButtonOnEndDrag)
        .Field("onEndDrag", &TouchCollider::onEndDrag);
}

void TouchCollider::OnPointerClick(const engine::Pointer& pointer) {
    // The order matters: `PausedSince` stores the time whenever it runs, so a click that `Accepts`
    // turns down must not get that far, or it would delay the next good one.
    if (!Accepts(supportOnClick, mouseButtonOnClick, pointer) || !PausedSince(lastClickTime)) return;
    onClick(pointer);
}

void TouchCollider::OnPointerDown(const engine::Pointer& pointer) {
    // Presses have a time of their own; if they shared the one for clicks, a press could block the
    // click that completes it.
    if (!Accepts(supportOnDown, mouseButtonOnDown, pointer) || !PausedSince(lastPointerDownTime)) return;
    isPointerDown = true;
    onDown(pointer);
}

void TouchCollider::OnPointerUp(const engine::Pointer& pointer) {
    // No pause is asked for here, so a quick release after a press still gets through and clears
    // the flag.
    if (!Accepts(supportOnUp, mouseButtonOnUp, pointer)) return;
    isPointerDown = false;
    onUp(pointer);
}

void TouchCollider::OnPointerEnter(const engine::Pointer& pointer) {
    if (!Accepts(supportOnEnter, mouseButtonOnEnter, pointer)) return;
    isPointerInside = true;
    onEnter(pointer);
}

void TouchCollider::OnPointerExit(const engine::Pointer& pointer) {
    if (!Accepts(supportOnExit, mouseButtonOnExit, pointer)) return;
    isPointerInside = false;
    onExit(pointer);
}

void TouchCollider::OnBeginDrag(const engine::Pointer& pointer) {
    if (!Accepts(supportOnBeginDrag, mouseButtonOnBeginDrag, pointer)) return;
    // The start of a drag counts as leaving, and the pointer is inside again only after another
    // accepted enter.
    isPointerInside = false;
    onBeginDrag(pointer);
}

void TouchCollider::OnDrag(const engine::Pointer& pointer) {
    if (!Accepts(supportOnDrag, mouseButtonOnDrag, pointer)) return;
    // Repeated at each accepted step, because an enter during the drag sets the flag again.
    isPointerInside = false;
    onDrag(pointer);
}

void TouchCollider::OnEndDrag(const engine::Pointer& pointer) {
    if (!Accepts(supportOnEndDrag, mouseButtonOnEndDrag, pointer)) return;
    isPointerInside = false;
    onEndDrag(pointer);
}

bool TouchCollider::Accepts(bool supported, engine::MouseButton button, const engine::Pointer& pointer) const {
    // The button must match for enter, exit and drags as well, not just for clicks and presses.
    return supported && IsLive() && IsInteractable() && pointer.button == button;
}

bool TouchCollider::PausedSince(float& lastTime) const {
    // Real time lets the pause run out even while the game clock is stopped.
    const float now = engine::Clock::RealNow();
    // The time is stored even when the answer is false, so an early try restarts the wait. With a
    // delay of 0.5 and a first try accepted at 10.0, one at 10.3 fails, one at 10.7 fails too,
    // being 0.4 after the last, and one at 11.3 passes.
    return now - std::exchange(lastTime, now) >= minClickDelay;
}

}  // namespace Ruvek
