/*
 * Splits a drag between two hooks: the frame reads the pointer, and the physics step pulls the
 * platform unless it sits in a slot. Both go to rest once nothing is dragged, and the next drag
 * wakes them. The droppable gets a link back, so that it can search from the drag point.
 */
#include "platforms/dragging/drag_platform.h"

#include "core/flow/scene_manager.h"
#include "engine/content/type.h"
#include "platforms/core_platform.h"
#include "platforms/dragging/droppable.h"

namespace Ruvek {

RUVEK_REGISTER(DragPlatform);

void DragPlatform::Describe(engine::Type<DragPlatform>& type) {
    type.Base<DragHandle>()
        .Field("droppable", &DragPlatform::droppable)
        .Field("useDragOffsetOnMobile", &DragPlatform::useDragOffsetOnMobile)
        .Field("dragOffset", &DragPlatform::dragOffset)
        .Field("onDrag", &DragPlatform::onDrag)
        .Field("onDragEnd", &DragPlatform::onDragEnd)
        .Operation("StopDrag", &DragPlatform::StopDrag)
        .Operation("PauseDrag", &DragPlatform::PauseDrag);
}

void DragPlatform::StopDrag() {
    hold.Clear();
    PauseDrag();
}

void DragPlatform::PauseDrag() {
    platform->SetVelocity({});
}

void DragPlatform::OnWake() {
    if (droppable) droppable->dragPlatform = this;
    // Only a starting value; later changes come through the event, which is listened to only where
    // the offset is in use.
    currentInputType = *RVKInput::latestType;
    if (useDragOffsetOnMobile) SceneManager::OnInputEnabled->Listen(this, &DragPlatform::OnInputEnabled);
}

void DragPlatform::OnFrame() {
    if (!IsDragged()) return Rest(engine::Hook::Frame);
    const bool shifted = useDragOffsetOnMobile && currentInputType == RVKInputType::TOUCH;
    TrackPointer(shifted ? dragOffset : engine::Vec2());
}

void DragPlatform::OnPhysicsStep() {
    if (!IsDragged()) return Rest(engine::Hook::PhysicsStep);
    if (IsInSlot()) droppable->CheckTaken(worldDragPosition);
    // Asked again, since the check above may just have emptied the slot; the pull then starts in
    // the same step.
    if (!IsInSlot()) Pull();
}

void DragPlatform::DragBegan() {
    everDragged = true;
    onDrag();
}

void DragPlatform::OnInputEnabled(const engine::Ref<RVKCharacterController>& /*hero*/,
                                  const engine::Ref<RVKInput>& source) {
    // Without a source, the last known type stays in force.
    if (source) currentInputType = source->type;
}

bool DragPlatform::IsInSlot() const {
    return droppable && droppable->dropSlot;
}

}  // namespace Ruvek
