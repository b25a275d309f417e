#pragma once

#include "scripting/tutorials/swipe_tutorial.h"

namespace Ruvek {

/// The hand drags from a thing to its place until the thing is there.
class MoveToTutorialTrigger : public SwipeTutorial {
public:
    static void Describe(engine::Type<MoveToTutorialTrigger>& type);

    /// Stops watching for the goal; the hand goes on.
    void ChangeStateStandingOnCloud() { state = PuzzleState::STANDING_ON_CLOUD; }
    void ChangeState(PuzzleState newState, bool force) override;

    void OnFrame() override;

    engine::Ref<engine::Node> movingObject;
    engine::Ref<engine::Node> finalPosition;
    float minDistance = 0.5f;

private:
    void BeginGesture() override;
};

}  // namespace Ruvek
