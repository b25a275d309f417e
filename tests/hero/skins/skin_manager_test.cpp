/*
 * Builds a grid of skin cells from a small template and checks which cells a player may choose and
 * how focus moves between them. SetUp() loads the scene; the tests then read the looks of the
 * cells through Marks() and their buttons through Cell(). The chosen skin is kept in SaveManager
 * as static state, so the tests check it there as well as on the cells.
 */
#include "hero/skins/skin_manager.h"

#include "engine/ui/controls/push_button.h"
#include "engine/ui/visuals/picture_box.h"
#include "hero/dog_test.h"
#include "hero/skins/skin_asset.h"
#include "hero/skins/skin_item.h"

namespace Ruvek {
namespace {

/// Four skins in three columns.
class SkinGridTest : public DogTest {
protected:
    void SetUp() override {
        DogTest::SetUp();
        WriteFile("templates/cell.yaml", R"(
components:
  PushButton: {onClick: {call: SkinItem.Click}}
  SkinItem: {button: ., thumbnail: ./Thumbnail, selection: ./Selection, lockImage: ./Lock}
children:
  - {components: {PictureBox: {}}, copies: [{name: Thumbnail}, {name: Selection}, {name: Lock}]})");
        grid = Load(R"(
components:
  Canvas: {}
  SkinManager: {skinItemPrefab: cell, content: ./Cells, tabButton: ./Tab, navigation: {up: ./Tab, right: ./Side}}
children:
  - {name: Cells}
  - {components: {PushButton: {}}, copies: [{name: Tab}, {name: Side}]})")
                   ->Get<SkinManager>();
    }

    /// A letter for each cell: selected, locked or open.
    std::string Marks() const {
        std::string marks;
        for (const auto& item : grid->skinItems) {
            // Selection is tested first, so a cell that showed both images would read as S.
            marks += item->selection->IsEnabled() ? 'S' : item->lockImage->IsEnabled() ? 'L' : 'o';
        }
        return marks;
    }

    engine::Ref<engine::Focusable> Cell(int index) const { return grid->skinItems[index]->button; }

    engine::Ref<SkinManager> grid;
};

TEST_F(SkinGridTest, OnlyOwnedAndFreeSkinsCanBeChosen) {
    EXPECT_EQ(Marks(), "SLLL");
    grid->skinItems[1]->button->Click();
    EXPECT_EQ(SaveManager::selectedSkin(), "");

    SaveManager::SaveSkin("skin-winter");
    grid->skinItems[3]->skin->bonusFreeSkin = true;
    // Covers both ways to open a cell: skin-winter, in cell 2, is saved as owned, and cell 3 is
    // made free. Cell 1 has neither and stays locked.
    grid->UpdateSkins();
    EXPECT_EQ(Marks(), "SLoo");
    grid->skinItems[2]->button->Click();
    EXPECT_EQ(SaveManager::selectedSkin(), "skin-winter");
    // No UpdateSkins() call comes between the click and this check, so the click itself must
    // refresh the cell that was left as well as the chosen one.
    EXPECT_EQ(Marks(), "oLSo");
    grid->skinItems[0]->button->Click();
    EXPECT_EQ(Marks(), "SLoo");
}

TEST_F(SkinGridTest, CellsAreLinkedInRowsAndLeadOutAtTheBorders) {
    EXPECT_EQ(grid->tabButton->navigation.down, Cell(0));
    // With three columns the cell below is three further on: 0 + 3 = 3.
    EXPECT_EQ(Cell(0)->navigation.down, Cell(3));
    EXPECT_EQ(Cell(1)->navigation.left, Cell(0));
    EXPECT_EQ(Cell(1)->navigation.right, Cell(2));
    EXPECT_EQ(Cell(2)->navigation.right, On<engine::Focusable>("Side"));
    EXPECT_EQ(Cell(2)->navigation.up, grid->tabButton);
    EXPECT_EQ(Cell(3)->navigation.up, Cell(0));
    // All three links would need a cell 4 or 6, and the last index is 3.
    EXPECT_FALSE(Cell(1)->navigation.down || Cell(3)->navigation.right || Cell(3)->navigation.down);

    grid->collumnCount = 1;
    grid->UpdateSkinsNavigation();
    EXPECT_EQ(Cell(0)->navigation.down, Cell(1));
    EXPECT_EQ(Cell(1)->navigation.up, Cell(0));
    // In three columns this link led to cell 2, so linking anew must also clear what no longer
    // holds.
    EXPECT_FALSE(Cell(1)->navigation.right);
}

}  // namespace
}  // namespace Ruvek
