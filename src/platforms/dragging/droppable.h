#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class DragPlatform;
class DropSlot;

/// Snaps its node into a slot that it comes near, and leaves it when pulled away. With a `DragPlatform` it is the drag
/// point that has to come near.
class Droppable : public engine::Component {
public:
    static void Describe(engine::Type<Droppable>& type);

    void Drop(DropSlot& slot);
    /// Does nothing outside a slot.
    void Take();
    /// Leaves the slot if `point` is too far from it.
    void CheckTaken(engine::Vec2 point);
    /// While blocked, only a drag platform or a call moves it in or out.
    void BlockDrop(bool status) { blockDrop = status; }

    /// In order of preference.
    engine::List<engine::Ref<DropSlot>> dropSlots;
    float distanceTolerance = 0.2f;
    /// Glide into the slot instead of jumping.
    bool tweenToDrop = true;
    bool blockDropOnAwake = false;
    /// Stay in the slot however far the node itself is from it.
    bool disableAutoCheckTake = false;
    /// The one it sits in.
    engine::Ref<DropSlot> dropSlot;

    engine::Event<> onDropped;
    engine::Event<> onTaken;

    /// Set by the drag platform that names this one.
    engine::Ref<DragPlatform> dragPlatform;

private:
    void OnWake() override { blockDrop = blockDropOnAwake; }
    void OnFrame() override;

    void LookForSlot();

    bool blockDrop = false;
};

}  // namespace Ruvek
