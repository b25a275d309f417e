/*
 * Guides the player through two legs: bringing the cloud to the hero, then riding it to its goal.
 * OnFrame moves between the states by checking the zone and the cloud's platform, and each change
 * restarts the swipe towards that leg's target through BeginGesture. An empty zone drops back to
 * NONE, and nothing here leaves that state again, so a scene has to start it.
 */
#include "scripting/tutorials/cloud_tutorial_trigger.h"

#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "platforms/bounds/abstract_movement_bounds.h"
#include "platforms/clouds/cloud_controller.h"
#include "platforms/one_way_platform.h"
#include "scripting/triggers/collision_trigger.h"

namespace Ruvek {

RUVEK_REGISTER(CloudTutorialTrigger);

void CloudTutorialTrigger::Describe(engine::Type<CloudTutorialTrigger>& type) {
    type.Base<SwipeTutorial>()
        .Field("cloud", &CloudTutorialTrigger::cloud)
        .Field("startCloudPosition", &CloudTutorialTrigger::startCloudPosition)
        .Field("finalCloudPosition", &CloudTutorialTrigger::finalCloudPosition)
        .Field("targetCloudRadius", &CloudTutorialTrigger::targetCloudRadius)
        .Operation("ChangeStateStandingOnCloud", &CloudTutorialTrigger::ChangeStateStandingOnCloud);
}

void CloudTutorialTrigger::BeginGesture() {
    if (cloud) BeginSwiping(cloud->GetNode(), state == PuzzleState::START ? startCloudPosition : finalCloudPosition);
}

void CloudTutorialTrigger::OnFrame() {
    if (!cloud || state == PuzzleState::NONE || state == PuzzleState::FINISHED) return;
    PlayAnimation("drag-cloud");
    if (!trigger->occupied()) return ChangeStateNone();

    const bool ridden = cloud->platform->occupied();
    if (state == PuzzleState::START) {
        AimAtHero();
        if (ridden) ChangeStateStandingOnCloud();
    } else if (!ridden) {
        // Stepping off returns to the first leg. The goal is tested only in the branch below, so
        // the cloud must be ridden when it arrives.
        ChangeStateStart();
    } else if (engine::Distance(cloud->GetNode().Position2D(), finalCloudPosition->Position2D()) <= targetCloudRadius) {
        ChangeStateFinished();
    }
}

void CloudTutorialTrigger::AimAtHero() {
    // Needs a non-empty list, which the occupied() check in OnFrame ensures. The first entry is
    // the one that came earliest.
    engine::Vec2 place = trigger->colliders[0]->GetBody()->Position();
    if (cloud->bounds) place = cloud->bounds->MovePoint(cloud->GetNode().Position2D(), place);
    startCloudPosition->SetPosition(engine::Vec3(place, 0));
}

}  // namespace Ruvek
