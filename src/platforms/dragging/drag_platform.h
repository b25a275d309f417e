#pragma once

#include "hero/input/rvk_input.h"
#include "platforms/dragging/drag_handle.h"

namespace Ruvek {

class Droppable;

/// Lets the player drag a platform. It is inert until `force` is set.
class DragPlatform : public DragHandle {
public:
    static void Describe(engine::Type<DragPlatform>& type);

    /// Stops the platform and ends the drag, without `onDragEnd`.
    void StopDrag();
    /// Stops the platform; the drag goes on.
    void PauseDrag();

    /// Until then `worldDragPosition` means nothing.
    bool WasEverDragged() const { return everDragged; }

    /// While this sits in a slot, the platform stays until the drag point has left that slot.
    engine::Ref<Droppable> droppable;
    /// With touch, aim this many pixels off the finger, which would hide the thing.
    bool useDragOffsetOnMobile = false;
    engine::Vec2 dragOffset;

    /// At the beginning of a drag.
    engine::Event<> onDrag;
    engine::Event<> onDragEnd;

    RVKInputType currentInputType = RVKInputType::TOUCH;

private:
    void OnWake() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void DragBegan() override;
    void DragEnded() override { onDragEnd(); }

    void OnInputEnabled(const engine::Ref<RVKCharacterController>& hero, const engine::Ref<RVKInput>& source);
    bool IsInSlot() const;

    bool everDragged = false;
};

}  // namespace Ruvek
