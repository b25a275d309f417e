/*
 * Shows the hardware cursor on waking, and on `init` switches on the listed nodes and starts the
 * services in a fixed order. `init` may run more than once in a session; what the quality settings
 * have already done tells it so.
 */
#include "core/startup/splash_screen_manager.h"

#include "core/save/save_manager.h"
#include "core/startup/quality_settings_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"
#include "hero/camera/black_cam.h"
#include "hero/input/player_cursor.h"
#include "services/achievements/achievement_bridge.h"
#include "services/analytics_manager.h"

namespace Ruvek {

RUVEK_REGISTER(SplashScreenManager);

void SplashScreenManager::Describe(engine::Type<SplashScreenManager>& type) {
    type.Field("objectsToActiveOnInit", &SplashScreenManager::objectsToActiveOnInit)
        .Operation("init", &SplashScreenManager::init);
}

void SplashScreenManager::OnWake() {
    engine::Log::Info("SplascreenManager awake started");
    PlayerCursor::ShowHWNormal();
    engine::Log::Info("SplascreenManager awake done");
}

void SplashScreenManager::init() {
    for (const auto& node : objectsToActiveOnInit) {
        if (node) node->SetActive(true);
    }
    BlackCam::Create();
    // A second start-up must not load over what is still unsaved.
    if (QualitySettingsManager::WasInited()) SaveManager::Save();
    // Comes before the quality settings, which apply the choice held in the loaded save.
    SaveManager::Load();
    AnalyticsManager::Init();
    AchievementBridge::Init();
    QualitySettingsManager::Init();
    // Without this, a time scale left over from before the start-up would stay in force.
    engine::Clock::SetScale(1);
}

}  // namespace Ruvek
