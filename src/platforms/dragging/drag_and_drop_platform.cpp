/*
 * Drops a dragged platform into a slot and takes it out again, as the drag point moves. Each frame
 * of a drag updates that point, then looks for a free slot or checks whether the point has left
 * the present one, and pulls the platform only while it is in none. Dropping and taking share one
 * time stamp, so that neither can follow the other at once.
 */
#include "platforms/dragging/drag_and_drop_platform.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "hero/input/player_input.h"
#include "platforms/core_platform.h"

namespace Ruvek {
namespace {

constexpr float kGlideSeconds = 0.1f;

}  // namespace

RUVEK_REGISTER(DragAndDropSlot);
RUVEK_REGISTER(DragAndDropPlatform);
RUVEK_REGISTER(DragBulbHelp);

void DragAndDropSlot::Describe(engine::Type<DragAndDropSlot>& type) {
    DescribeSlot(type);
}

void DragAndDropPlatform::Describe(engine::Type<DragAndDropPlatform>& type) {
    type.Base<DragHandle>()
        .Field("dropSlots", &DragAndDropPlatform::dropSlots)
        .Field("dropSlot", &DragAndDropPlatform::dropSlot)
        .Field("tweenToDrop", &DragAndDropPlatform::tweenToDrop)
        .Field("dropDistanceTolerance", &DragAndDropPlatform::dropDistanceTolerance)
        .Field("takeDistanceTolerance", &DragAndDropPlatform::takeDistanceTolerance)
        .Field("minDragAndDropTime", &DragAndDropPlatform::minDragAndDropTime)
        .Field("onDropped", &DragAndDropPlatform::onDropped)
        .Field("onTaken", &DragAndDropPlatform::onTaken)
        .Field("onDragBegin", &DragAndDropPlatform::onDragBegin)
        .Operation("Drop", &DragAndDropPlatform::Drop)
        .Operation("Take", &DragAndDropPlatform::Take)
        .Operation("CheckTaken", &DragAndDropPlatform::CheckTaken);
}

void DragAndDropPlatform::Drop(DragAndDropSlot& slot) {
    if (IsTooSoon()) return;
    dropSlot = slot;
    slot.Drop(this);

    // Stops the body, which would otherwise carry on with the velocity of the last pull.
    platform->SetVelocity({});
    worldVelocity = {};
    droppedWhileDragged = true;
    lastDragAndDropTime = engine::Clock::RealNow();
    slot.Draw(platform->GetNode(), GetNode().Position().z, tweenToDrop ? kGlideSeconds : 0);
    onDropped();
}

// The link is cut before the event, so listeners find `dropSlot` empty.
void DragAndDropPlatform::Take() {
    if (IsTooSoon() || !dropSlot) return;
    dropSlot->Take();
    dropSlot = nullptr;
    lastDragAndDropTime = engine::Clock::RealNow();
    onTaken();
}

// By default the limit for leaving is wider than the one for dropping: a point 0.15 away does
// neither, so it cannot flicker at the edge.
void DragAndDropPlatform::CheckTaken(engine::Vec2 point) {
    if (dropSlot && dropSlot->DistanceTo(point) > takeDistanceTolerance) Take();
}

void DragAndDropPlatform::OnFrame() {
    if (!IsDragged()) return;
    TrackPointer();
    if (dropSlots.empty()) return;

    if (!dropSlot) {
        if (const auto slot = FindFreeSlot(dropSlots, worldDragPosition, dropDistanceTolerance)) Drop(*slot);
    } else if (!droppedWhileDragged || !PlayerInput::focusable()) {
        CheckTaken(worldDragPosition);
    }
    // Asked again, since the lines above may have changed it: a drop ends the pulling in this very
    // frame, a take resumes it, and a drop refused as too soon lets it go on.
    if (!dropSlot) Pull();
}

void DragAndDropPlatform::DragBegan() {
    droppedWhileDragged = false;
    onDragBegin();
}

// With the default of 0.25, a drop at 10 seconds holds off both until 10.25.
bool DragAndDropPlatform::IsTooSoon() const {
    return engine::Clock::RealNow() - lastDragAndDropTime < minDragAndDropTime;
}

}  // namespace Ruvek
