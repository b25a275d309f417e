#pragma once

#include "engine/scene/component.h"
#include "engine/ui/events/pointer.h"

namespace engine {

// A component gets events by deriving from these interfaces; its description need not mention them. An event goes to
// the nearest node, from the one that was hit upwards, with a live handler of its kind, and there to all such handlers.

class PressHandler {
public:
    virtual void OnPointerDown(const Pointer& /*pointer*/) {}
    /// Comes wherever the pointer is by then, or early when another node starts dragging with it.
    virtual void OnPointerUp(const Pointer& /*pointer*/) {}

protected:
    ~PressHandler() = default;
};

class ClickHandler {
public:
    /// Pressed and released over this handler; comes after `OnPointerUp`.
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

/// Told about its descendants as well, even when a nearer handler is, and also while the pointer is pressed.
/// A finger enters as it comes down and exits as it lifts. The mouse hovers as its left button.
class HoverHandler {
public:
    virtual void OnPointerEnter(const Pointer& /*pointer*/) {}
    virtual void OnPointerExit(const Pointer& /*pointer*/) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// The press that may become a drag.
    virtual void OnDragArmed(const Pointer& /*pointer*/) {}
    /// The pointer has left the drag threshold; the first `OnDrag` follows at once.
    virtual void OnBeginDrag(const Pointer& /*pointer*/) {}
    /// Only when the pointer moved.
    virtual void OnDrag(const Pointer& /*pointer*/) {}
    virtual void OnEndDrag(const Pointer& /*pointer*/) {}

    /// False for a control that must follow the very first pixel.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~DragHandler() = default;
};

class DropHandler {
public:
    /// `pointer.dragged` was let go here; comes before its `OnEndDrag`.
    virtual void OnDrop(const Pointer& pointer) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const Pointer& pointer) = 0;

protected:
    ~WheelHandler() = default;
};

enum class Heading { Left, Right, Up, Down };

/// For the selected node alone: these events do not climb to its ancestors.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Repeats while the direction is held.
    virtual void OnNavigate(Heading /*heading*/) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}

protected:
    ~SelectionHandler() = default;
};

/// The component as a `Handler`, if it is one and is live.
template <class Handler>
Handler* AsLiveHandler(const Ref<Component>& component) {
    return component && component->IsLive() ? CastTo<Handler>(component.Get()) : nullptr;
}

/// The nearest node with a live `Handler`, from `node` upwards.
template <class Handler>
Ref<Node> FindHandler(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        for (const Ref<Component>& component : node->Components()) {
            if (AsLiveHandler<Handler>(component)) return node;
        }
    }
    return {};
}

/// Calls `event` on the live handlers of one node, if there is one: `Deliver(node, &DragHandler::OnDrag, pointer)`.
template <class Handler, class... Parameters, class... Args>
void Deliver(Ref<Node> node, void (Handler::*event)(Parameters...), const Args&... args) {
    // By index, because a handler may add or destroy components.
    for (int i = 0; node && i < node->Components().Count(); ++i) {
        const Ref<Component> component = node->Components()[i];
        if (Handler* handler = AsLiveHandler<Handler>(component)) {
            Guarded(component.Get(), [&] { (handler->*event)(args...); });
        }
    }
}

}  // namespace engine
