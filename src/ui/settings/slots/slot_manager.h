#pragma once

#include <functional>
#include "engine/ui/controls/focusable.h"

namespace Ruvek {

class CanvasControl;
class SlotPanel;

/// The page of the save slots.
class SlotManager : public engine::Component {
public:
    using OnDeleted = std::function<void(bool deleted)>;

    static void Describe(engine::Type<SlotManager>& type);

    void initSlotsBySaves();
    engine::Ref<SlotPanel> spawnSlotPrefab(engine::AnchoredRect& parent);
    void updateSlotsBySaves();
    /// Makes the slot the current one, and creates it if it is empty.
    void selectSlot(int index);
    /// Asks first. The page is gone by the time `onComplete` hears of a deletion.
    void deleteSlot(int index, const OnDeleted& onComplete);

    void OnWake() override { initSlotsBySaves(); }

    /// One for each slot.
    engine::List<engine::Ref<engine::AnchoredRect>> slotPositions;
    engine::Ref<SlotPanel> slotPrefab;
    engine::Ref<CanvasControl> canvasControl;
    /// Where the focus leaves the row.
    engine::NavigationLinks navigation;
    engine::Ref<engine::Focusable> tabButton;
    engine::List<engine::Ref<SlotPanel>> slots;

private:
    static engine::Routine deleteSlotCoroutine(int index, OnDeleted onComplete);
    void LinkPanels();
};

}  // namespace Ruvek
