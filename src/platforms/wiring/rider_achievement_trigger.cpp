/*
 * Measures how far its node moves while the platform is ridden and reports an achievement when the
 * figure from the save manager reaches `kDistanceToEarn`.
 */
#include "platforms/wiring/rider_achievement_trigger.h"

#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "platforms/core_platform.h"
#include "services/achievements/achievement_manager.h"

namespace Ruvek {
namespace {

constexpr float kDistanceToEarn = 20;

}  // namespace

RUVEK_REGISTER(RiderAchievementTrigger);

void RiderAchievementTrigger::OnWake() {
    platform = Get<CorePlatform>();
}

void RiderAchievementTrigger::OnEnable() {
    // Otherwise a move made while disabled would count as one frame's distance.
    lastPosition = GetNode().Position();
}

void RiderAchievementTrigger::OnFrame() {
    const engine::Vec3 position = GetNode().Position();
    // Updated without riders too, so that boarding does not add the way travelled before.
    const float distance = engine::Distance(std::exchange(lastPosition, position), position);
    if (platform->occupied() && SaveManager::AddCloudDistance(distance) >= kDistanceToEarn) {
        AchievementManager::ReportAchievement(AchievementsConstants::HUMANRIDER);
    }
}

}  // namespace Ruvek
