/*
 * Puts a test of the slot's content in front of the ordinary completion of a condition.
 */
#include "scripting/conditions/slot_content_condition.h"

#include "engine/content/type.h"
#include "platforms/dragging/drop_slot.h"
#include "platforms/dragging/droppable.h"

namespace Ruvek {

RUVEK_REGISTER(SlotContentCondition);

void SlotContentCondition::Describe(engine::Type<SlotContentCondition>& type) {
    type.Base<Condition>()
        .Field("m_DropSlot", &SlotContentCondition::m_DropSlot)
        .Field("m_CorrectDroppable", &SlotContentCondition::m_CorrectDroppable)
        .Operation("checkComplete", &SlotContentCondition::checkComplete);
}

void SlotContentCondition::Complete() {
    // A wrong piece ends the request here: the checker is not asked, so onBlocked stays silent and
    // an ordered group is not reset.
    if (m_DropSlot->filledDroppable == m_CorrectDroppable) Condition::Complete();
}

}  // namespace Ruvek
