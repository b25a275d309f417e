#pragma once

#include "engine/ui/events/handlers.h"

namespace Ruvek {

/// Makes the collider on its node answer pointers like a control. Each event has its own switch and mouse button;
/// fingers count as the left one.
class TouchCollider : public engine::Component,
                      public engine::ClickHandler,
                      public engine::PressHandler,
                      public engine::HoverHandler,
                      public engine::DragHandler {
public:
    using TouchEvent = engine::Event<const engine::Pointer&>;

    static void Describe(engine::Type<TouchCollider>& type);

    virtual bool IsInteractable() const { return interactable; }

    void OnPointerClick(const engine::Pointer& pointer) override;
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;
    void OnPointerEnter(const engine::Pointer& pointer) override;
    void OnPointerExit(const engine::Pointer& pointer) override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override;

    bool interactable = true;
    /// Real seconds without a click that must precede a click, and the same for presses. Refused ones count too.
    float minClickDelay = 0;

    bool supportOnClick = false;
    bool supportOnDown = false;
    bool supportOnUp = false;
    bool supportOnEnter = false;
    bool supportOnExit = false;
    bool supportOnBeginDrag = false;
    bool supportOnDrag = false;
    bool supportOnEndDrag = false;

    engine::MouseButton mouseButtonOnClick = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnDown = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnUp = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnEnter = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnExit = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnBeginDrag = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnDrag = engine::MouseButton::Left;
    engine::MouseButton mouseButtonOnEndDrag = engine::MouseButton::Left;

    TouchEvent onClick;
    TouchEvent onDown;
    TouchEvent onUp;
    TouchEvent onEnter;
    TouchEvent onExit;
    TouchEvent onBeginDrag;
    TouchEvent onDrag;
    TouchEvent onEndDrag;

    bool isPointerInside = false;
    bool isPointerDown = false;

private:
    bool Accepts(bool supported, engine::MouseButton button, const engine::Pointer& pointer) const;
    /// Stamps `lastTime`, and says whether the pause since the stamp before was long enough.
    bool PausedSince(float& lastTime) const;

    float lastClickTime = 0;
    float lastPointerDownTime = 0;
};

}  // namespace Ruvek
