#pragma once

#include "platforms/dragging/slot.h"

namespace Ruvek {

class Droppable;

/// A place into which a `Droppable` snaps.
class DropSlot : public Slot<Droppable> {
public:
    static void Describe(engine::Type<DropSlot>& type);
};

}  // namespace Ruvek
