#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// The achievements that a level's events can earn.
class AchievementTrigger : public engine::Component {
public:
    static void Describe(engine::Type<AchievementTrigger>& type);

    void Trigger() { UnlockBoatExplorer(); }
    void UnlockCaveExplorer();
    void UnlockBoatExplorer();
    void UnlockForestTorches();
    void UnlockCastleTorches();
    void UnlockFairytaleTorches();
    void UnlockAmphibiousPrincess();
    void UnlockGhostBuster();
    void UnlockMathHater();
    void UnlockTruthPrevails();
    void UnlockSwing360();
    /// Counts only while this node's body is kinematic.
    void UnlockCoconutStandee();
    /// The 21st earns its achievement.
    void AddFeededCoconut();
    /// The 11th earns its achievement.
    void AddVinylSwitch();
};

/// Earns any achievement by starting.
class AchievementExample : public engine::Component {
public:
    static void Describe(engine::Type<AchievementExample>& type);

    void OnStart() override;

    std::string achievementID;
};

}  // namespace Ruvek
