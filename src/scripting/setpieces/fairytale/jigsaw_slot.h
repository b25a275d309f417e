#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

class DragPlatform;

/// Snaps its tile into place for good when that is dragged near, and completes the `Condition` on its own node.
class JigsawSlot : public engine::Component {
public:
    static void Describe(engine::Type<JigsawSlot>& type);

    void OnSlotFilled();

    void OnFrame() override;

    engine::Ref<DragPlatform> targetTile;
    float distanceTolerance = 0.2f;
    /// The slots to be filled before this one.
    engine::List<engine::Ref<JigsawSlot>> requiredSlots;
    bool completed = false;
    engine::Event<> onSlotFilled;
};

}  // namespace Ruvek
