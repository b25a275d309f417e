#pragma once

#include "platforms/dragging/drag_handle.h"
#include "platforms/dragging/slot.h"

namespace Ruvek {

class DragAndDropPlatform;

class DragAndDropSlot : public Slot<DragAndDropPlatform> {
public:
    static void Describe(engine::Type<DragAndDropSlot>& type);
};

/// A dragged platform with slots of its own; without any it does not move. Only the drag point decides, and only during
/// a drag. Where controls show a focus, it takes a new drag to pull out what this drag dropped.
class DragAndDropPlatform : public DragHandle {
public:
    static void Describe(engine::Type<DragAndDropPlatform>& type);

    // Each is refused within `minDragAndDropTime` of the last of either.
    void Drop(DragAndDropSlot& slot);
    void Take();
    /// Leaves the slot if `point` is too far from it.
    void CheckTaken(engine::Vec2 point);

    /// In order of preference.
    engine::List<engine::Ref<DragAndDropSlot>> dropSlots;
    /// The one it sits in.
    engine::Ref<DragAndDropSlot> dropSlot;
    /// Glide into the slot instead of jumping.
    bool tweenToDrop = true;
    float dropDistanceTolerance = 0.1f;
    float takeDistanceTolerance = 0.2f;
    /// In real seconds.
    float minDragAndDropTime = 0.25f;

    engine::Event<> onDropped;
    engine::Event<> onTaken;
    engine::Event<> onDragBegin;

private:
    void OnFrame() override;

    void DragBegan() override;
    void DragEnded() override { droppedWhileDragged = false; }

    bool IsTooSoon() const;

    float lastDragAndDropTime = 0;
    bool droppedWhileDragged = false;
};

/// Marks a light bulb that can be dragged.
class DragBulbHelp : public engine::Component {
public:
    static void Describe(engine::Type<DragBulbHelp>& /*type*/) {}
};

}  // namespace Ruvek
