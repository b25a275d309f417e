/*
 * Tests reporting achievements, looking them up and unlocking them from scene triggers. A first
 * report shows a toast and is saved, and later reports of the same ID change nothing. Scene
 * triggers decide by their own count or by the state of a body whether to report at all.
 */
#include "core/save/save_manager.h"
#include "engine/physics/body.h"
#include "services/achievements/achievement_manager.h"
#include "services/achievements/achievement_trigger.h"
#include "support/game_test.h"
#include "ui/toasts/toast_manager.h"

namespace Ruvek {
namespace {

using Achievements = GameTest;
namespace Ids = AchievementsConstants;

int ToastsShown() {
    return ToastManager::notifications->Count();
}

TEST_F(Achievements, OnlyTheFirstReportIsToastedAndTheSlotKeepsUnlockOrder) {
    EXPECT_TRUE(AchievementManager::GetUnlockedAchievements().empty());
    AchievementManager::ReportAchievement(Ids::SWING360);
    AchievementManager::ReportAchievement(Ids::FORESTFINISHED);
    // A repeat must neither raise another toast nor move the entry behind the one unlocked after
    // it.
    AchievementManager::ReportAchievement(Ids::SWING360);
    EXPECT_EQ(ToastsShown(), 2);

    const auto unlocked = AchievementManager::GetUnlockedAchievements();
    ASSERT_EQ(unlocked.Count(), 2);
    EXPECT_EQ(unlocked[0].ID, Ids::SWING360);
    EXPECT_EQ(unlocked[1].ID, Ids::FORESTFINISHED);
    EXPECT_TRUE(AchievementManager::GetUnlockedAchievement(Ids::SWING360));
    // An unknown ID gives an empty result and a line in the log.
    EXPECT_FALSE(AchievementManager::GetUnlockedAchievement("com.tarnwellbrae.ruvek2.nothing"));
    EXPECT_TRUE(Logged("Achievement Manager / Achievement: com.tarnwellbrae.ruvek2.nothing not found!"));
    EXPECT_EQ(Ids::GetIndex(Ids::FORESTFINISHED), 0);
    // -1 stands for an ID that is not in the list.
    EXPECT_EQ(Ids::GetIndex("forestfinished"), -1);
}

TEST_F(Achievements, TheSceneTriggersCountBeforeTheyAddAndTheStandeeMustHoldStill) {
    const auto trigger = engine::Node::Create("trigger")->Add<AchievementTrigger>();
    // The trigger compares its count before raising it. These calls see 0 to 19, and only the
    // 21st, below, sees 20 and unlocks.
    for (int i = 0; i < 20; ++i) trigger->AddFeededCoconut();
    EXPECT_FALSE(AchievementManager::GetUnlockedAchievement(Ids::FISHFEEDER));
    trigger->AddFeededCoconut();
    EXPECT_TRUE(AchievementManager::GetUnlockedAchievement(Ids::FISHFEEDER));

    const auto body = trigger->GetNode().Add<engine::Body>();
    // UnlockCoconutStandee looks at the body on the trigger's own node and reports nothing while
    // that body is dynamic.
    body->SetKinematic(false);
    trigger->UnlockCoconutStandee();
    EXPECT_FALSE(AchievementManager::GetUnlockedAchievement(Ids::COCONUTSTANDEE));
    body->SetKinematic(true);
    trigger->UnlockCoconutStandee();
    EXPECT_TRUE(AchievementManager::GetUnlockedAchievement(Ids::COCONUTSTANDEE));
}

}  // namespace
}  // namespace Ruvek
