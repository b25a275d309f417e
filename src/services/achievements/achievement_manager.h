#pragma once

#include <span>

#include "services/achievements/achievement_asset.h"
#include "services/achievements/achievements_constants.h"

namespace Ruvek {

class AchievementManager {
public:
    static constexpr std::string_view ACHIEVEMENT_PATH = AchievementsConstants::AssetPath;

    inline static engine::Static<bool> showToast{true};

    /// Loads the records; the other operations do so by themselves.
    static void Init();
    /// The first report of an id stores it in the slot, tells the platform and shows a toast. It does not save.
    static void ReportAchievement(std::string_view id);

    /// Null when there is no such record.
    static const Achievement* GetAchievement(std::string_view id);
    static std::span<const Achievement> GetAchievements();
    /// In the order they were earned.
    static engine::List<Achievement> GetUnlockedAchievements();
    static bool GetUnlockedAchievement(std::string_view id);
};

}  // namespace Ruvek
