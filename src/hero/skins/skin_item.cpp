/*
 * Runs one skin cell: a click selects the skin in the save and has the manager refresh the cells,
 * and UpdateItem works out the marks from the save.
 */
#include "hero/skins/skin_item.h"

#include "core/data/game_asset.h"
#include "core/save/save_manager.h"
#include "engine/content/type.h"
#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/skins/skin_asset.h"
#include "hero/skins/skin_manager.h"

namespace Ruvek {

RUVEK_REGISTER(SkinItem);

void SkinItem::Describe(engine::Type<SkinItem>& type) {
    type.Field("skinManager", &SkinItem::skinManager)
        .Field("thumbnail", &SkinItem::thumbnail)
        .Field("selection", &SkinItem::selection)
        .Field("lockImage", &SkinItem::lockImage)
        .Field("button", &SkinItem::button)
        .Field("skin", &SkinItem::skin)
        .Operation("Click", &SkinItem::Click)
        .Operation("UpdateItem", &SkinItem::UpdateItem);
}

void SkinItem::Click() {
    // The lock picture doubles as the locked state, so this relies on UpdateItem having run.
    if (lockImage->IsEnabled()) return;
    SaveManager::SelectSkin(skin);
    skinManager->UpdateSkins();
}

void SkinItem::UpdateItem() {
    // A cell is first enabled as it is made, before it has been given its skin.
    if (!skin) return;
    const engine::Ref<SkinAsset> worn = GameAsset::Instance()->GetSkin(SaveManager::selectedSkin());
    const bool isDefault = skin == GameAsset::Instance()->defaultSkin;
    // An empty result from GetSkin means the default skin is worn, so that cell needs its own
    // test.
    const bool selected = isDefault ? !worn : worn == skin;
    selection->SetEnabled(selected);
    // The default skin and the selected one show no lock, even if the save does not list them.
    lockImage->SetEnabled(!isDefault && !selected && !skin->bonusFreeSkin && !SaveManager::HasSkin(skin->guid));
}

}  // namespace Ruvek
