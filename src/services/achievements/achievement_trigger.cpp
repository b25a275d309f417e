/*
 * Turns level events into achievement reports, with one operation for each achievement. Most pass
 * a fixed id straight to AchievementManager, which ignores one that the slot already holds, so an
 * event may fire repeatedly. Two operations first raise a counter kept by SaveManager and report
 * once it is high enough, and one depends on the state of a physics body. AchievementExample
 * reports whichever id its field holds.
 */
#include "services/achievements/achievement_trigger.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/physics/body.h"
#include "services/achievements/achievement_manager.h"

namespace Ruvek {
namespace {

using namespace AchievementsConstants;

// Compared with the number that SaveManager::AddFeededCoconut returns: 19 reports nothing, 20
// does.
constexpr int kCoconutsBeforeFishFeeder = 20;
// Compared in the same way with the result of SaveManager::AddVinylSwitch.
constexpr int kSwitchesBeforeDj = 10;

}  // namespace

RUVEK_REGISTER(AchievementTrigger);
RUVEK_REGISTER(AchievementExample);

void AchievementTrigger::Describe(engine::Type<AchievementTrigger>& type) {
    // The generic Trigger operation earns the same achievement as UnlockBoatExplorer.
    type.Operation("Trigger", &AchievementTrigger::Trigger)
        .Operation("UnlockCaveExplorer", &AchievementTrigger::UnlockCaveExplorer)
        .Operation("UnlockBoatExplorer", &AchievementTrigger::UnlockBoatExplorer)
        .Operation("UnlockForestTorches", &AchievementTrigger::UnlockForestTorches)
        .Operation("UnlockCastleTorches", &AchievementTrigger::UnlockCastleTorches)
        .Operation("UnlockFairytaleTorches", &AchievementTrigger::UnlockFairytaleTorches)
        .Operation("UnlockAmphibiousPrincess", &AchievementTrigger::UnlockAmphibiousPrincess)
        .Operation("UnlockGhostBuster", &AchievementTrigger::UnlockGhostBuster)
        .Operation("UnlockMathHater", &AchievementTrigger::UnlockMathHater)
        .Operation("UnlockTruthPrevails", &AchievementTrigger::UnlockTruthPrevails)
        .Operation("UnlockSwing360", &AchievementTrigger::UnlockSwing360)
        .Operation("UnlockCoconutStandee", &AchievementTrigger::UnlockCoconutStandee)
        .Operation("AddFeededCoconut", &AchievementTrigger::AddFeededCoconut)
        .Operation("AddVinylSwitch", &AchievementTrigger::AddVinylSwitch);
}

void AchievementTrigger::UnlockCaveExplorer() {
    AchievementManager::ReportAchievement(CAVEEXPLORER);
}

void AchievementTrigger::UnlockBoatExplorer() {
    AchievementManager::ReportAchievement(BOATEXPLORER);
}

void AchievementTrigger::UnlockForestTorches() {
    AchievementManager::ReportAchievement(FORESTTORCHES);
}

void AchievementTrigger::UnlockCastleTorches() {
    AchievementManager::ReportAchievement(CASTLETORCHES);
}

void AchievementTrigger::UnlockFairytaleTorches() {
    AchievementManager::ReportAchievement(FAIRYTALETORCHES);
}

void AchievementTrigger::UnlockAmphibiousPrincess() {
    AchievementManager::ReportAchievement(AMPHIBIOUSPRINCESS);
}

void AchievementTrigger::UnlockGhostBuster() {
    AchievementManager::ReportAchievement(GHOSTBUSTER);
}

void AchievementTrigger::UnlockMathHater() {
    AchievementManager::ReportAchievement(MATHHATER);
}

void AchievementTrigger::UnlockTruthPrevails() {
    AchievementManager::ReportAchievement(TRUTHPREVAILS);
}

void AchievementTrigger::UnlockSwing360() {
    AchievementManager::ReportAchievement(SWING360);
}

void AchievementTrigger::UnlockCoconutStandee() {
    // The body is looked up on each call, so its state at the moment of the event decides. The
    // node must have a body, as the result is used without a test.
    if (Get<engine::Body>()->IsKinematic()) AchievementManager::ReportAchievement(COCONUTSTANDEE);
}

void AchievementTrigger::AddFeededCoconut() {
    // The counter goes up on every call, even after the achievement is earned. The test is for at
    // least the threshold, so later calls report again and the manager drops the repeats.
    if (SaveManager::AddFeededCoconut() >= kCoconutsBeforeFishFeeder) AchievementManager::ReportAchievement(FISHFEEDER);
}

void AchievementTrigger::AddVinylSwitch() {
    if (SaveManager::AddVinylSwitch() >= kSwitchesBeforeDj) AchievementManager::ReportAchievement(DJRUVEK);
}

void AchievementExample::Describe(engine::Type<AchievementExample>& type) {
    type.Field("achievementID", &AchievementExample::achievementID);
}

void AchievementExample::OnStart() {
    // An empty or unknown id finds no record, so the manager only logs a warning.
    AchievementManager::ReportAchievement(achievementID);
}

}  // namespace Ruvek
