/*
 * Builds event names and sends them to the analytics service, and keeps two numbers for the whole
 * process: the minute noted at a checkpoint and a count of deaths. The two halves are not joined:
 * CompletedCheckpoint sends the duration and deaths it is passed, and neither reads nor resets the
 * stored ones, so its caller has to read, subtract and clear them.
 */
#include "services/analytics_manager.h"

#include <fmt/core.h>

#include "core/flow/scene_manager.h"
#include "core/utils/deployment.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {

engine::Static<int> checkpointMinutes;
engine::Static<int> deathCount;

}  // namespace

std::string AnalyticsManager::androidKey() {
    return DeploymentSetting("ANALYTICS_ANDROID_KEY");
}
std::string AnalyticsManager::iosKey() {
    return DeploymentSetting("ANALYTICS_IOS_KEY");
}
std::string AnalyticsManager::winPhoneKey() {
    return DeploymentSetting("ANALYTICS_WINPHONE_KEY");
}

void AnalyticsManager::CompletedLevel(std::string_view levelName) {
    engine::AnalyticsService::Current().Send(fmt::format("{} {}", completedLevelKey, levelName), {});
}

void AnalyticsManager::CompletedCheckpoint(std::string_view levelName, std::string_view checkpointName,
                                           int checkpointDuration, int deaths) {
    // The level and checkpoint are part of the event's name, so each pair has a name of its own:
    // level A and checkpoint B give "completedCheckpoint A B".
    engine::AnalyticsService::Current().Send(
        fmt::format("{} {} {}", completedCheckpointKey, levelName, checkpointName),
        {{std::string(checkpointDurationKey), checkpointDuration},
         {std::string(deathsKey), deaths},
         {std::string(gameTypeKey), SceneManager::isChallenge() ? "CHALLENGE" : "STANDARD"}});
}

void AnalyticsManager::UseHint(std::string_view levelName, std::string_view hintName) {
    engine::AnalyticsService::Current().Send(fmt::format("{} {} {}", usedHintKey, levelName, hintName), {});
}

void AnalyticsManager::WriteCheckpointTime() {
    checkpointMinutes = GetMinutesFromSeconds(engine::Clock::RealNow());
}
int AnalyticsManager::lastCheckpointTime() {
    return *checkpointMinutes;
}
void AnalyticsManager::AddDeath() {
    ++*deathCount;
}
void AnalyticsManager::ClearDeaths() {
    deathCount = 0;
}
int AnalyticsManager::deaths() {
    return *deathCount;
}
int AnalyticsManager::GetMinutesFromSeconds(float seconds) {
    // Divides as float and then rounds, so 100 seconds give 2 minutes and 80 give 1.
    return engine::RoundToInt(seconds / 60);
}

}  // namespace Ruvek
