/*
 * Gives buttons an operation that hands straight over to AchievementBridge, so the component
 * itself holds no state and no platform code.
 */
#include "ui/buttons/menu_open_game_center.h"

#include "engine/content/type.h"
#include "services/achievements/achievement_bridge.h"

namespace Ruvek {

RUVEK_REGISTER(MenuOpenGameCenter);

void MenuOpenGameCenter::Describe(engine::Type<MenuOpenGameCenter>& type) {
    type.Operation("OpenGameCenter", &MenuOpenGameCenter::OpenGameCenter);
}

void MenuOpenGameCenter::OpenGameCenter() {
    AchievementBridge::OpenGameCenter();
}

}  // namespace Ruvek
