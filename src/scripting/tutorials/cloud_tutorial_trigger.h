#pragma once

#include "scripting/tutorials/swipe_tutorial.h"

namespace Ruvek {

class CloudController;

/// The hand drags a cloud to the hero, and once the hero stands on it, to its goal.
class CloudTutorialTrigger : public SwipeTutorial {
public:
    static void Describe(engine::Type<CloudTutorialTrigger>& type);

    void ChangeStateStandingOnCloud() { ChangeState(PuzzleState::STANDING_ON_CLOUD, false); }

    void OnFrame() override;

    engine::Ref<CloudController> cloud;
    /// Kept as near to the hero as the cloud can come.
    engine::Ref<engine::Node> startCloudPosition;
    engine::Ref<engine::Node> finalCloudPosition;
    float targetCloudRadius = 0.5f;

private:
    void BeginGesture() override;
    void AimAtHero();
};

}  // namespace Ruvek
