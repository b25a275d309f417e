#pragma once

#include "scripting/tutorials/gesture_tutorial.h"

namespace Ruvek {

class CollisionTrigger;
class FallingTree;

/// The hand taps on a tree until it has fallen. Then the lesson and its zone are done for good.
class TreeTutorialTrigger : public GestureTutorial {
public:
    static void Describe(engine::Type<TreeTutorialTrigger>& type);

    void OnFrame() override;

    engine::Ref<CollisionTrigger> trigger;
    engine::Ref<FallingTree> tree;

private:
    void BeginGesture() override;
    void EndGesture() override;
};

}  // namespace Ruvek
