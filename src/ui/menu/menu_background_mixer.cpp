#include "ui/menu/menu_background_mixer.h"

#include <cmath>

#include "core/data/game_asset.h"
#include "core/data/resource_path.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/visuals/picture_box.h"
#include "ui/menu/level_menu.h"

namespace Ruvek {

RUVEK_REGISTER(MenuBackgroundMixer);

void MenuBackgroundMixer::Describe(engine::Type<MenuBackgroundMixer>& type) {
    type.Field("canvas", &MenuBackgroundMixer::canvas)
        .Field("image1", &MenuBackgroundMixer::image1)
        .Field("image2", &MenuBackgroundMixer::image2);
}

void MenuBackgroundMixer::OnWake() {
    engine::Log::Info("Menu Background Mixer Awake begin");
    const auto game = GameAsset::Instance();
    if (*LevelMenu::showChallengeScreen) svgs.push_back(game->challengeBackground);
    for (const auto& level : game->levels) {
        svgs.push_back(level ? LoadStoredPath<engine::Picture>(level->background) : nullptr);
    }
    engine::Log::Info("Menu Background Mixer Awake end");
}

void MenuBackgroundMixer::setScroller(const engine::Ref<engine::Pager>& pager) {
    canvas->SetEnabled(static_cast<bool>(pager));
    if (pager == scroller) return;
    if (scroller) scroller->onScrolled.ForgetAll();
    scroller = pager;
    if (!scroller) return;
    scroller->onScrolled.Listen(this, &MenuBackgroundMixer::onDrumScrollerChange);
    onDrumScrollerChange(scroller->Position());
}

void MenuBackgroundMixer::onDrumScrollerChange(engine::Vec2 /*position*/) {
    setBackgrounds(scroller->Position().x);
}

void MenuBackgroundMixer::setBackgrounds(float position) {
    const float page = static_cast<float>(svgs.Count() - 1) * position;
    const float lower = std::floor(page);
    ShowPage(*image1, static_cast<int>(lower), 1 - (page - lower));
    ShowPage(*image2, static_cast<int>(std::ceil(page)), page - lower);
}

void MenuBackgroundMixer::ShowPage(engine::PictureBox& image, int page, float alpha) const {
    const bool exists = svgs.HasIndex(page) && scroller && page < scroller->PageCount();
    image.picture = exists ? svgs[page] : nullptr;
    image.color.a = alpha;
}

}  // namespace Ruvek
