#pragma once

#include "scripting/tutorials/gesture_tutorial.h"

namespace Ruvek {

class CollisionTrigger;

/// A tutorial whose hand drags from a thing to its goal, over and over, while the hero stands in its zone.
class SwipeTutorial : public GestureTutorial {
public:
    static void Describe(engine::Type<SwipeTutorial>& type);

    /// Finishing disables it.
    engine::Ref<CollisionTrigger> trigger;
    /// Marks the goal while the hand is on its way there.
    engine::Ref<engine::Node> cloudOutline;

protected:
    SwipeTutorial() = default;

    /// Starts the swipes and shows the outline and the prompt.
    void BeginSwiping(const engine::Ref<engine::Node>& from, const engine::Ref<engine::Node>& to);
    void EndGesture() override;

private:
    void Swipe(const engine::Ref<engine::Node>& from, const engine::Ref<engine::Node>& to);
    bool IsWatched() const;
    /// Enters NONE when there is nobody to show it to.
    bool GoesOn();
};

}  // namespace Ruvek
