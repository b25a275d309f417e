/*
 * Collects the level buttons of the row, crowns the completed levels and dims the icons away from
 * the current page. List positions equal page numbers, so items of another kind keep an empty
 * entry.
 */
#include "ui/pager/drum_indicator_svg.h"

#include "core/data/game_asset.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/layout/line_layout.h"
#include "ui/menu/level_button.h"
#include "ui/menu/level_menu.h"

namespace Ruvek {

RUVEK_REGISTER(DrumIndicatorSVG);

void DrumIndicatorSVG::Describe(engine::Type<DrumIndicatorSVG>& type) {
    type.Base<DrumIndicator>();
}

void DrumIndicatorSVG::OnEnable() {
    DrumIndicator::OnEnable();
    buttonImages.clear();
    for (const auto& item : indicator->GetNode().Children()) buttonImages.push_back(item->Get<LevelButton>());

    const auto& levels = GameAsset::Instance()->levels;
    for (int page = 0; page < buttonImages.Count(); ++page) {
        // If the first level page is 1, page 1 maps to level 0, and page 0 to -1, which HasIndex
        // rejects.
        const int level = page - LevelMenu::FirstLevelPage();
        if (!buttonImages[page] || !levels.HasIndex(level)) continue;
        buttonImages[page]->setCrown(SaveManager::LevelCompleted(levels[level]->guid));
    }
    // The base class already coloured once, but before the list was rebuilt, so the new entries
    // need this call.
    chageColors(scroller->Position().x);
}

void DrumIndicatorSVG::chageColors(float position) {
    for (int i = 0; i < buttonImages.Count(); ++i) {
        if (buttonImages[i]) buttonImages[i]->setAlpha(ItemAlpha(i, buttonImages.Count(), position));
    }
}

}  // namespace Ruvek
