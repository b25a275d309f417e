/*
 * Moves the pagers of MAIN and SETTINGS, by position or by key, and checks what follows them: the
 * active pages, the lit tab, the focus and the crowns on the level icons. A position is the share
 * of the way from the first page, at 0, to the last, at 1, so that neighbours among n pages lie 1
 * / (n - 1) apart.
 */
#include "core/data/game_asset.h"
#include "core/data/level_asset.h"
#include "core/save/save_manager.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/text/text_box.h"
#include "engine/ui/visuals/picture_box.h"
#include "ui/menu/level_button.h"
#include "ui/pager/drum_indicator.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

using PagerControlsTest = ScreenTest;

TEST_F(PagerControlsTest, OnlyThePagesInViewAreActive) {
    Show("MAIN");
    engine::Pager& pager = *Part("Pager").Get<engine::Pager>();
    const int last = pager.PageCount() - 1;
    // The positions tried go up to page 4, and one more page after it keeps them away from the
    // end.
    ASSERT_GE(last, 5);
    const auto activeAt = [&](float pages) {
        // Callers count in pages; dividing by the last index turns 3.4 of 5 into the position
        // 0.68.
        pager.SetPosition(engine::kHorizontal, pages / static_cast<float>(last));
        std::vector<int> active;
        for (int i = 0; i <= last; ++i) {
            if (pager.Pages()[i]->IsActive()) active.push_back(i);
        }
        return active;
    };
    EXPECT_THAT(activeAt(3), testing::ElementsAre(3));
    EXPECT_THAT(activeAt(3.4f), testing::ElementsAre(3, 4));
    // So close to page 4, the sliver of page 3 still in view no longer counts.
    EXPECT_THAT(activeAt(3.995f), testing::ElementsAre(4));
}

TEST_F(PagerControlsTest, ATabIsLitOnlyNearThePagerPosition) {
    Show("SETTINGS");
    engine::Pager& pager = *Part("Pages").Get<engine::Pager>();
    const auto litAt = [&](float position) {
        pager.SetPosition(engine::kHorizontal, position);
        std::vector<int> lit;
        const auto& tabs = Part("Tabs").Children();
        for (int i = 0; i < tabs.Count(); ++i) {
            if (tabs[i]->Children().front()->Get<engine::TextBox>()->color.a == 1) lit.push_back(i);
        }
        return lit;
    };
    // The five tabs stand 0.25 apart. 0.5 is the third exactly, 0.34 is 0.09 from the second and
    // still lights it, and 0.375 is 0.125 from both of its neighbours, too far for either.
    EXPECT_THAT(litAt(0.5f), testing::ElementsAre(2));
    EXPECT_THAT(litAt(0.34f), testing::ElementsAre(1)) << "a tenth of the way on either side";
    EXPECT_THAT(litAt(0.375f), testing::IsEmpty());
}

TEST_F(PagerControlsTest, TheTabActionsTurnTheSettingsPagesWithinTheirEnds) {
    Show("SETTINGS");
    engine::Pager& pager = *Part("Pages").Get<engine::Pager>();
    ASSERT_EQ(pager.CurrentPage(), 1);
    const auto turn = [&](std::string_view key) {
        Type(key);
        RunSeconds(1);
        return pager.CurrentPage();
    };
    const std::string previous = "Q", next = "E";
    EXPECT_EQ(turn(previous), 0);
    // Already on the first page, another press stays there and does not wrap round to the last.
    EXPECT_EQ(turn(previous), 0);
    EXPECT_EQ(Focus(), "Credits tab");
    // Four turns lead from page 0 to page 4, and the fifth, below, finds no further page.
    for (int i = 0; i < 4; ++i) turn(next);
    EXPECT_EQ(turn(next), 4);
    EXPECT_EQ(Focus(), "Statistics tab");
}

TEST_F(PagerControlsTest, OnlyCompletedLevelsWearACrownAndTheChallengeNever) {
    const auto& levels = GameAsset::Instance()->levels;
    SaveManager::AddLevel(levels[1]->guid, levels[1]->checkpoints.front()->guid);
    SaveManager::SetLevelCompleted(levels[1]->guid);
    Show("MAIN");
    RunSeconds(1);
    const auto icons = Part("Icons").FindAllBelow<LevelButton>();
    // The challenge has an icon too and comes first, so levels[1], the completed one, is icon 2.
    ASSERT_EQ(icons.size(), levels.Count() + 1);
    for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
        EXPECT_EQ(icons[i]->crownImg->IsEnabled(), i == 2) << "icon " << i;
    }
}

}  // namespace
}  // namespace Ruvek
