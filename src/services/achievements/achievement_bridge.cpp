/*
 * Passes earned achievements to the platform's service and opens its list. Nothing is queued: a
 * report made while signed out is dropped without a log line.
 */
#include "services/achievements/achievement_bridge.h"

#include "engine/base/log.h"
#include "engine/platform/services/achievement_service.h"
#include "services/achievements/achievement_asset.h"

namespace Ruvek {

void AchievementBridge::ReportAchievement(const Achievement& achievement, double /*progress*/) {
    constexpr double kComplete = 100;
    auto& service = engine::AchievementService::Current();
    if (!service.IsSignedIn()) return;
    // The id is copied into the callback, so the callback does not depend on the record still
    // existing when the service answers.
    service.Report(achievement.GooglePlayID, kComplete, [id = achievement.GooglePlayID](bool success) {
        engine::Log::Info("{}{}", success ? "Reported achievement " : "Failed to report achievement ", id);
    });
}

void AchievementBridge::OpenGameCenter() {
    engine::Log::Info("Show achievement UI");
    engine::AchievementService::Current().ShowList();
}

}  // namespace Ruvek
