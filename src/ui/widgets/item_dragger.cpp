/*
 * Moves an item with the pointer and then glides it to a new or former parent. OnBeginDrag lifts
 * the item to the root, and OnDrag places it at the pointer. A slot's OnDrop may call Drop, which
 * notes the new parent and raises the slot events; OnEndDrag then picks the target and starts the
 * tween, and Arrive attaches the item. Drop has to come before OnEndDrag, which reads and clears
 * justDropped.
 */
#include "ui/widgets/item_dragger.h"

#include "engine/content/type.h"
#include "engine/ui/canvas/fade_group.h"

namespace Ruvek {
namespace {

constexpr float kGlideSeconds = 0.25f;

}  // namespace

RUVEK_REGISTER(ItemDragger);
RUVEK_REGISTER(ItemSlot);

void ItemDragger::Describe(engine::Type<ItemDragger>& type) {
    type.Field("slots", &ItemDragger::slots)
        .Field("canvasGroup", &ItemDragger::canvasGroup)
        .Field("dragable", &ItemDragger::dragable);
}

bool ItemDragger::VerifyDrop(const ItemSlot& slot) const {
    return slots.empty() || std::ranges::any_of(slots, [&](const auto& allowed) { return allowed == &slot; });
}

void ItemDragger::Drop(ItemSlot& slot) {
    justDropped = true;
    // The slot of the last drop hears of the removal before the new one hears of the addition. On
    // a first drop only onAdded is raised.
    if (_lastItemSlot) _lastItemSlot->onRemoved(this);
    endDropParent = slot.GetNode();
    _lastItemSlot = slot;
    slot.onAdded(this);
}

void ItemDragger::OnWake() {
    tween.emplace(*this, kGlideSeconds);
    tween->OnUpdate = [this](TinyTween& glide) { Glide(glide); };
    tween->OnComplete = [this](TinyTween&) { Arrive(); };
    tween->target = this;
    tween->unscaledTime = true;
    // No glide may run before a drag has ended, since Glide needs endDropParent.
    tween->Stop();
}

void ItemDragger::OnBeginDrag(const engine::Pointer&) {
    // A second finger must not take the canvas for the item's home.
    if (_dragging || !CanBeDragged()) return;
    _dragging = true;
    canvasGroup->blocksPointers = false;
    // Read before the move to the root, as the item returns here if no slot takes it.
    startDragParent = GetNode().Parent();
    startDragLocalPosition = engine::Vec2(GetNode().LocalPosition());
    GetNode().SetParent(GetNode().Root());
}

void ItemDragger::OnDrag(const engine::Pointer& pointer) {
    if (IsHeld()) GetNode().SetPosition(engine::ToVec3(pointer.position));
}

void ItemDragger::OnEndDrag(const engine::Pointer&) {
    if (!std::exchange(_dragging, false)) return;
    canvasGroup->blocksPointers = true;
    const bool dropped = std::exchange(justDropped, false);
    // A completed drop goes on even if a slot's listener has just turned dragable off.
    if (!dropped && !CanBeDragged()) return;

    if (!dropped) endDropParent = startDragParent;
    endDragPosition = GetNode().Position2D();
    // Refuses new drags until Arrive, so none can start in the middle of a glide.
    _interactive = false;
    tween->Restart();
}

void ItemDragger::Glide(const TinyTween& glide) {
    // The start is fixed but the goal is read anew at each update, so the item still reaches a
    // slot that moves meanwhile.
    const engine::Vec2 place = engine::Lerp(endDragPosition, endDropParent->Position2D(), glide.normalizedProgress());
    GetNode().SetPosition(engine::ToVec3(place));
}

void ItemDragger::Arrive() {
    // The parent comes first, so that the local zero set next is the slot's own position.
    GetNode().SetParent(endDropParent);
    GetNode().SetLocalPosition(engine::Vec3(0));
    _interactive = true;
}

void ItemSlot::Describe(engine::Type<ItemSlot>& type) {
    type.Field("onAdded", &ItemSlot::onAdded).Field("onRemoved", &ItemSlot::onRemoved);
}

void ItemSlot::OnDrop(const engine::Pointer& pointer) {
    const engine::Ref<ItemDragger> item = pointer.dragged ? pointer.dragged->Get<ItemDragger>() : nullptr;
    // IsHeld turns away items whose drag was refused, such as one that was still gliding.
    if (item && item->IsHeld() && item->VerifyDrop(*this)) item->Drop(*this);
}

}  // namespace Ruvek
