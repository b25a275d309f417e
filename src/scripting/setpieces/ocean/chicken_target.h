#pragma once

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace Ruvek {

class MoveToPosition;

/// A chicken that runs from the dog, from one stop to the next.
class ChickenTarget : public engine::Component {
public:
    static void Describe(engine::Type<ChickenTarget>& type);

    /// From now on it minds the owner of this collider.
    void Activate(engine::Collider& collider);
    /// Sends it away from the dog, unless it is on its way already.
    void SelectTarget();
    /// Only the first of these in a frame counts.
    void MoveRight() { Step(1); }
    void MoveLeft() { Step(-1); }

    engine::Ref<MoveToPosition> chicken;
    /// The dog.
    engine::Ref<engine::Node> character;
    engine::List<engine::Ref<engine::Node>> targets;
    int selectedIndex = 0;
    /// When the stop last changed.
    int lastFrame = -1;
    bool activated = false;

private:
    void Step(int stops);
};

}  // namespace Ruvek
