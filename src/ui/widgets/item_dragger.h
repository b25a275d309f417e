#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/ui/events/handlers.h"

namespace engine {
class FadeGroup;
}

namespace Ruvek {

class ItemSlot;

/// An item of an overlay canvas that follows the pointer. Let go, it glides into the slot that took it, or back.
class ItemDragger : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<ItemDragger>& type);

    /// Whether a drag that it accepted is under way.
    bool IsHeld() const { return _dragging && CanBeDragged(); }
    bool VerifyDrop(const ItemSlot& slot) const;
    /// Makes the end of the drag glide into `slot`.
    void Drop(ItemSlot& slot);

    void OnWake() override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnEndDrag(const engine::Pointer& pointer) override;

    /// Where it may go; empty for every slot.
    engine::List<engine::Ref<ItemSlot>> slots;
    /// Lets the pointer through to the slots during a drag.
    engine::Ref<engine::FadeGroup> canvasGroup;
    bool dragable = true;

private:
    bool CanBeDragged() const { return _interactive && dragable; }
    void Glide(const TinyTween& glide);
    void Arrive();

    engine::Vec2 startDragLocalPosition;
    engine::Vec2 endDragPosition;
    engine::Ref<engine::Node> startDragParent;
    engine::Ref<engine::Node> endDropParent;
    engine::Ref<ItemSlot> _lastItemSlot;
    bool justDropped = false;
    bool _interactive = true;
    bool _dragging = false;
    std::optional<TinyTween> tween;
};

/// A place where an `ItemDragger` can be dropped.
class ItemSlot : public engine::Component, public engine::DropHandler {
public:
    using DropEvent = engine::Event<engine::Ref<ItemDragger>>;

    static void Describe(engine::Type<ItemSlot>& type);

    void OnDrop(const engine::Pointer& pointer) override;

    DropEvent onAdded;
    /// When the item that was dropped here is dropped again, here too.
    DropEvent onRemoved;
};

}  // namespace Ruvek
