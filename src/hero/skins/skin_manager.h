#pragma once

#include "engine/scene/component.h"
#include "engine/ui/controls/focusable.h"

namespace Ruvek {

class ScrollRectEx;
class SkinAsset;
class SkinItem;

/// Fills the skins screen with a cell for each skin of the game, and links the cells for pads and keys.
class SkinManager : public engine::Component {
public:
    static void Describe(engine::Type<SkinManager>& type);

    /// The default skin, then each level's, then those of no level.
    void CreateSkins();
    void ClearSkins();
    void AddSkin(const engine::Ref<SkinAsset>& skin);
    void UpdateSkins();
    void UpdateSkinsNavigation();
    /// The button of the cell in column `x` and row `y`; empty outside the grid.
    engine::Ref<engine::Focusable> GetItemByCoords(int x, int y) const;

    void OnWake() override;

    engine::Ref<SkinItem> skinItemPrefab;
    engine::Ref<ScrollRectEx> scrollRect;
    /// Its layout puts the cells in rows.
    engine::Ref<engine::Node> content;
    /// Where the selection leaves the grid.
    engine::NavigationLinks navigation;
    engine::Ref<engine::Focusable> tabButton;
    int collumnCount = 3;
    engine::List<engine::Ref<SkinItem>> skinItems;
};

}  // namespace Ruvek
