#pragma once

#include <string>
#include <string_view>

#include "engine/base/static.h"

namespace Ruvek {

/// Tells the platform's analytics service how levels are played.
class AnalyticsManager {
public:
    static constexpr std::string_view levelNameKey = "levelName";
    static constexpr std::string_view levelDurationKey = "levelDuration";
    static constexpr std::string_view checkpointDurationKey = "checkpointDuration";
    static constexpr std::string_view deathsKey = "deaths";
    static constexpr std::string_view hintsUsedKey = "hintsUsed";
    static constexpr std::string_view gameTypeKey = "gameType";
    static constexpr std::string_view completedLevelKey = "completedLevel";
    static constexpr std::string_view completedCheckpointKey = "completedCheckpoint";
    static constexpr std::string_view usedHintKey = "usedHint";

    inline static engine::Static<bool> initialized;

    // The service's keys are settings of a deployment: empty unless it gives them, and never logged.
    static std::string androidKey();
    static std::string iosKey();
    static std::string winPhoneKey();

    static void Init() { initialized = true; }
    static void CompletedLevel(std::string_view levelName);
    static void CompletedCheckpoint(std::string_view levelName, std::string_view checkpointName, int checkpointDuration,
                                    int deaths);
    static void UseHint(std::string_view levelName, std::string_view hintName);

    /// Notes the real time, in whole minutes.
    static void WriteCheckpointTime();
    static int lastCheckpointTime();
    static void AddDeath();
    static void ClearDeaths();
    static int deaths();
    static int GetMinutesFromSeconds(float seconds);
};

}  // namespace Ruvek
