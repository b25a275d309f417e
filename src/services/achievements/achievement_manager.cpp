/*
 * Looks up achievement records and carries a newly earned one through the save slot, the platform
 * and the toast. The asset is loaded on first use and kept in a static reference that all lookups
 * share. The slot holds ids only, so the earned list is rebuilt by finding the record for each.
 */
#include "services/achievements/achievement_manager.h"

#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/assets.h"
#include "services/achievements/achievement_bridge.h"
#include "ui/script_localization.h"
#include "ui/toasts/toast_manager.h"

namespace Ruvek {
namespace {
engine::Static<engine::Ref<AchievementAsset>> achievementAsset;
}

void AchievementManager::Init() {
    // An asset that is already loaded is kept; if loading gave nothing, the next call tries again.
    if (!*achievementAsset) achievementAsset = engine::Resources::Load<AchievementAsset>(ACHIEVEMENT_PATH);
}

void AchievementManager::ReportAchievement(std::string_view id) {
    const Achievement* achievement = GetAchievement(id);
    if (!achievement) return engine::Log::Warning("Missing Achievement! {}", id);
    // This comes first because its result decides the rest: on false neither the platform nor the
    // player is told.
    if (!SaveManager::SaveAchievement(*achievement)) return;
    AchievementBridge::ReportAchievement(*achievement, 100);
    if (*showToast) ToastManager::ShowToast(ScriptLocalization::Get(achievement->captionKey), achievement->icon);
}

const Achievement* AchievementManager::GetAchievement(std::string_view id) {
    const auto all = GetAchievements();
    const auto found = std::ranges::find(all, id, &Achievement::ID);
    // The pointer leads into the asset's own list, not into the local span, so it outlives this
    // call. An empty id gives null even if some record has an empty ID.
    return id.empty() || found == all.end() ? nullptr : &*found;
}

std::span<const Achievement> AchievementManager::GetAchievements() {
    Init();
    if (!*achievementAsset) return {};
    return (*achievementAsset)->achievements;
}

engine::List<Achievement> AchievementManager::GetUnlockedAchievements() {
    engine::List<Achievement> unlocked;
    if (!SaveManager::GetAchievements()) return unlocked;
    for (const std::string& id : *SaveManager::GetAchievements()) {
        // Stored ids that no longer have a record are skipped. The records are copied into the
        // result.
        if (const Achievement* achievement = GetAchievement(id)) unlocked.push_back(*achievement);
    }
    return unlocked;
}

bool AchievementManager::GetUnlockedAchievement(std::string_view id) {
    const Achievement* achievement = GetAchievement(id);
    if (!achievement) engine::Log::Info("Achievement Manager / Achievement: {} not found!", id);
    return achievement && SaveManager::HasAchievement(*achievement);
}

}  // namespace Ruvek
