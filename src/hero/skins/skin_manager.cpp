/*
 * Builds the grid of skin cells on waking and links their buttons for navigation. The order of
 * skinItems is the layout: column and row are worked out from the index, so the links must be made
 * after the cells and again whenever the list changes. Later refreshes only update the marks.
 */
#include "hero/skins/skin_manager.h"

#include <filesystem>

#include "core/data/game_asset.h"
#include "core/data/level_asset.h"
#include "engine/content/type.h"
#include "engine/ui/canvas/anchored_rect.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/skins/skin_asset.h"
#include "hero/skins/skin_item.h"
#include "ui/scrolling/scroll_rect_ex.h"

namespace Ruvek {

RUVEK_REGISTER(SkinManager);

void SkinManager::Describe(engine::Type<SkinManager>& type) {
    type.Field("skinItemPrefab", &SkinManager::skinItemPrefab)
        .Field("scrollRect", &SkinManager::scrollRect)
        .Field("content", &SkinManager::content)
        .Field("navigation", &SkinManager::navigation)
        .Field("tabButton", &SkinManager::tabButton)
        .Field("collumnCount", &SkinManager::collumnCount)
        .Operation("UpdateSkins", &SkinManager::UpdateSkins);
}

void SkinManager::OnWake() {
    CreateSkins();
    UpdateSkinsNavigation();
}

void SkinManager::CreateSkins() {
    // Clearing first lets this run again without doubling the cells.
    ClearSkins();
    const GameAsset& game = *GameAsset::Instance();
    AddSkin(game.defaultSkin);
    for (const engine::Ref<LevelAsset>& level : game.levels) {
        if (!level) continue;
        for (const engine::Ref<SkinAsset>& skin : level->skins) AddSkin(skin);
    }
    for (const engine::Ref<SkinAsset>& skin : game.uniqueSkins) AddSkin(skin);
}

void SkinManager::ClearSkins() {
    for (const engine::Ref<SkinItem>& item : skinItems) {
        if (!item) continue;
        item->skinManager = nullptr;
        engine::Destroy(item->GetNode());
    }
    skinItems.clear();
}

void SkinManager::AddSkin(const engine::Ref<SkinAsset>& skin) {
    if (!skin) return;
    const engine::Ref<SkinItem> item = engine::Clone(skinItemPrefab, {.parent = content});
    // Named after the skin's file, so that a play script can choose it.
    item->GetNode().SetName("Skin " + std::filesystem::path(skin->Path()).stem().string());
    item->GetNode().SetLocalScale(engine::Vec3(1));
    item->skinManager = this;
    item->skin = skin;
    item->thumbnail->picture = skin->thumbnail;
    item->button->onSelect.Listen(
        this, [this, item] { scrollRect->ScrollToVertical(engine::AnchoredRect::Of(item->GetNode())); });
    skinItems.push_back(item);
    item->SetEnabled(true);
    // A cell that was already enabled may not run OnEnable again, so it is refreshed directly now
    // that it has its skin.
    item->UpdateItem();
}

void SkinManager::UpdateSkins() {
    for (const engine::Ref<SkinItem>& item : skinItems) {
        if (item) item->UpdateItem();
    }
}

void SkinManager::UpdateSkinsNavigation() {
    // Also keeps the remainder and division below from dividing by zero.
    if (collumnCount < 1) throw std::out_of_range("collumnCount must be at least 1");
    for (int n = 0; n < skinItems.Count(); ++n) {
        // With 3 columns, cell 7 falls in column 1 of row 2.
        const int x = n % collumnCount;
        const int y = n / collumnCount;
        engine::NavigationLinks& links = skinItems[n]->button->navigation;
        links.left = x > 0 ? GetItemByCoords(x - 1, y) : navigation.left;
        // The first column always looks for a second one, so a single column leads nowhere to the right.
        links.right = x == 0 || x < collumnCount - 1 ? GetItemByCoords(x + 1, y) : navigation.right;
        links.up = y > 0 ? GetItemByCoords(x, y - 1) : navigation.up;
        // Below the last cell of a column the link is empty; unlike the other sides, it has no
        // fallback in navigation.
        links.down = GetItemByCoords(x, y + 1);
    }
    // Going down from the tab button enters the grid at its first cell.
    if (!skinItems.empty()) tabButton->navigation.down = skinItems.front()->button;
}

engine::Ref<engine::Focusable> SkinManager::GetItemByCoords(int x, int y) const {
    const int index = y * collumnCount + x;
    // The column needs its own check, because the index alone would wrap: with 3 columns, x 3 in
    // row 0 gives index 3, the first cell of row 1.
    if (x < 0 || x >= collumnCount || !skinItems.HasIndex(index)) return {};
    return skinItems[index]->button;
}

}  // namespace Ruvek
