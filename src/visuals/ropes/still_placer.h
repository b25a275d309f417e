#pragma once

#include "engine/scene/node.h"

namespace Ruvek {

/// Puts a node at a world position, frame after frame. Putting it again where it was last put, while neither it nor an
/// ancestor has moved since, would change nothing; then it skips working the position out through every ancestor.
class StillPlacer {
public:
    void Place(engine::Node& node, engine::Vec3 position) {
        const bool still = lastNode.LeadsTo(node) && node.PlacementVersion() == lastPlacement;
        if (still && position == lastPosition) return;
        node.SetPosition(position);
        if (!lastNode.LeadsTo(node)) lastNode = node;
        lastPosition = position;
        lastPlacement = node.PlacementVersion();
    }

private:
    engine::Ref<engine::Node> lastNode;
    engine::Vec3 lastPosition{0};
    unsigned lastPlacement = 0;  // Of `lastNode`, read just after it was put there.
};

}  // namespace Ruvek
