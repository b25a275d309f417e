#pragma once

#include "engine/scene/component.h"
#include "scripting/conditions/condition.h"

namespace Ruvek {

class DropSlot;
class Droppable;

/// A condition that completes only while a slot holds the right piece.
class SlotContentCondition : public Condition {
public:
    static void Describe(engine::Type<SlotContentCondition>& type);

    void Complete() override;
    void checkComplete() { Complete(); }

    engine::Ref<DropSlot> m_DropSlot;
    engine::Ref<Droppable> m_CorrectDroppable;
};

}  // namespace Ruvek
