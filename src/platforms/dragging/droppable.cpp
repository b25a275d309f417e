/*
 * Moves a node into slots and out of them. Each frame it looks for a free slot, or, once in one,
 * checks whether the node has strayed too far. A drag platform changes where the search starts and
 * makes its own checks for leaving. Dropping and taking update both the slot and this side before
 * they raise their events.
 */
#include "platforms/dragging/droppable.h"

#include "engine/content/type.h"
#include "platforms/dragging/drag_platform.h"
#include "platforms/dragging/drop_slot.h"

namespace Ruvek {
namespace {

constexpr float kGlideSeconds = 0.25f;

}  // namespace

RUVEK_REGISTER(Droppable);

void Droppable::Describe(engine::Type<Droppable>& type) {
    type.Field("dropSlots", &Droppable::dropSlots)
        .Field("distanceTolerance", &Droppable::distanceTolerance)
        .Field("tweenToDrop", &Droppable::tweenToDrop)
        .Field("blockDropOnAwake", &Droppable::blockDropOnAwake)
        .Field("disableAutoCheckTake", &Droppable::disableAutoCheckTake)
        .Field("dropSlot", &Droppable::dropSlot)
        .Field("onDropped", &Droppable::onDropped)
        .Field("onTaken", &Droppable::onTaken)
        .Operation("Drop", &Droppable::Drop)
        .Operation("Take", &Droppable::Take)
        .Operation("CheckTaken", &Droppable::CheckTaken)
        .Operation("BlockDrop", &Droppable::BlockDrop);
}

void Droppable::Drop(DropSlot& slot) {
    dropSlot = slot;
    slot.Drop(this);
    slot.Draw(GetNode(), GetNode().Position().z, tweenToDrop ? kGlideSeconds : 0);
    onDropped();
}

void Droppable::Take() {
    if (!dropSlot) return;
    dropSlot->Take();
    dropSlot = nullptr;
    onTaken();
}

// The limit itself still counts as inside: with the default of 0.2, a point 0.2 away stays.
void Droppable::CheckTaken(engine::Vec2 point) {
    if (dropSlot && dropSlot->DistanceTo(point) > distanceTolerance) Take();
}

void Droppable::OnFrame() {
    if (dropSlots.empty() || blockDrop) return;
    if (!dropSlot) return LookForSlot();
    if (!disableAutoCheckTake) CheckTaken(GetNode().Position2D());
}

void Droppable::LookForSlot() {
    // Before the first drag, a search from the drag point could snap the node into a slot by
    // chance.
    if (dragPlatform && !dragPlatform->WasEverDragged()) return;
    // The drag point outlasts the drag, so the search goes on from where the pointer let go, not
    // from the node.
    const engine::Vec2 point = dragPlatform ? dragPlatform->worldDragPosition : GetNode().Position2D();
    if (const auto slot = FindFreeSlot(dropSlots, point, distanceTolerance)) Drop(*slot);
}

}  // namespace Ruvek
