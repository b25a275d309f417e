/*
 * Writes the level's finds into the pause screen each time that screen is enabled, and decides
 * whether to advertise the bone reward. OnStart subscribes to the screen's event and also fills
 * the labels by hand, which covers a screen that was enabled before the subscription.
 */
#include "ui/overlay/menu_pause_stats.h"

#include "core/data/level_asset.h"
#include "core/flow/scene_manager.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/skins/skin_asset.h"
#include "ui/overlay/bulb_counter.h"
#include "ui/screens/canvas_control.h"

namespace Ruvek {

RUVEK_REGISTER(MenuPauseStats);

void MenuPauseStats::Describe(engine::Type<MenuPauseStats>& type) {
    type.Field("canvasControl", &MenuPauseStats::canvasControl)
        .Field("skinCountLabel", &MenuPauseStats::skinCountLabel)
        .Field("boneCountLabel", &MenuPauseStats::boneCountLabel)
        .Field("bulbCountLabel", &MenuPauseStats::bulbCountLabel)
        .Field("skinReward", &MenuPauseStats::skinReward)
        .Field("maxSkinRewardLabel", &MenuPauseStats::maxSkinRewardLabel)
        .Field("skinImage", &MenuPauseStats::skinImage);
}

void MenuPauseStats::OnStart() {
    canvasControl->OnScreenEnabled.Listen(this, &MenuPauseStats::OnCanvasEnable);
    OnCanvasEnable();
}

void MenuPauseStats::OnCanvasEnable() {
    // Without a loaded scene there is no level to count, and the labels keep their old text.
    if (!SceneManager::loadedScene()) return;
    const LevelAsset& level = *SceneManager::loadedScene()->Level();
    const int bones = SaveManager::GetBonesInLevel(level);
    skinCountLabel->text = fmt::format("{}/{}", SaveManager::GetSkinsInLevel(level), level.skins.Count());
    boneCountLabel->text = fmt::format("{}/{}", bones, level.bones.Count());
    // Bulbs are a balance over all levels, less those spent, so they get no total as the two
    // counts above do.
    bulbCountLabel->text = std::to_string(BulbCounter::Available(SaveManager::GetSpentBulbs()));

    // With 7 of 10 bones and two skins the last skin is shown beside "10 x", the full number and
    // not the 3 still missing. With all 10 the offer disappears. The test for two skins also keeps
    // back() from being called on an empty list.
    const bool offered = !SceneManager::isChallenge() && bones < level.bones.Count() && level.skins.Count() >= 2;
    skinReward->SetActive(offered);
    skinImage->picture = offered ? level.skins.back()->thumbnail : nullptr;
    if (offered) maxSkinRewardLabel->text = fmt::format("{} x", level.bones.Count());
}

}  // namespace Ruvek
