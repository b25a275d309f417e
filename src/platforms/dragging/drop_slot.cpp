/*
 * Registers the slot type for droppables, whose behaviour comes from the `Slot` template.
 */
#include "platforms/dragging/drop_slot.h"

#include "engine/content/type.h"
#include "platforms/dragging/droppable.h"

namespace Ruvek {

RUVEK_REGISTER(DropSlot);

void DropSlot::Describe(engine::Type<DropSlot>& type) {
    DescribeSlot(type);
}

}  // namespace Ruvek
