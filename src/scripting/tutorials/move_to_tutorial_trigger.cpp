/*
 * Shows the hand dragging an object to its goal, and finishes when the object is within
 * `minDistance` of it. The zone and the distance are watched only in START; an empty zone is
 * checked first and leads to NONE.
 */
#include "scripting/tutorials/move_to_tutorial_trigger.h"

#include "engine/content/type.h"
#include "scripting/triggers/collision_trigger.h"

namespace Ruvek {

RUVEK_REGISTER(MoveToTutorialTrigger);

void MoveToTutorialTrigger::Describe(engine::Type<MoveToTutorialTrigger>& type) {
    type.Base<SwipeTutorial>()
        .Field("movingObject", &MoveToTutorialTrigger::movingObject)
        .Field("finalPosition", &MoveToTutorialTrigger::finalPosition)
        .Field("minDistance", &MoveToTutorialTrigger::minDistance)
        .Operation("ChangeStateStandingOnCloud", &MoveToTutorialTrigger::ChangeStateStandingOnCloud);
}

void MoveToTutorialTrigger::ChangeState(PuzzleState newState, bool force) {
    // Bypasses the base class, which would destroy the prompt and begin the gesture anew. Only
    // `state` changes, and `force` has no effect here.
    if (newState == PuzzleState::STANDING_ON_CLOUD) return ChangeStateStandingOnCloud();
    SwipeTutorial::ChangeState(newState, force);
}

void MoveToTutorialTrigger::BeginGesture() {
    HideHand();
    BeginSwiping(movingObject, finalPosition);
}

void MoveToTutorialTrigger::OnFrame() {
    if (state != PuzzleState::START || !movingObject) return;
    if (!trigger->occupied()) {
        ChangeStateNone();
    } else if (engine::Distance(movingObject->Position2D(), finalPosition->Position2D()) <= minDistance) {
        ChangeStateFinished();
    } else {
        PlayAnimation("drag-box");
    }
}

}  // namespace Ruvek
