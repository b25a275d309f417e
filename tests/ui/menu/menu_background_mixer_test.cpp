/*
 * Sets a pager between two of its three pages and checks which pictures the mixer blends and how
 * strongly, then goes past the last page and finally takes the pager away.
 */
#include "ui/menu/menu_background_mixer.h"

#include "engine/content/assets.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/visuals/picture_box.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

using MenuBackgroundMixerTest = ScreenTest;

TEST_F(MenuBackgroundMixerTest, BlendsTheTwoPagesThatThePagerIsBetween) {
    const auto pager = Load(R"(
components: {Canvas: {}, Pager: {content: ./Pages}}
children: [{name: Pages, components: {AnchoredRect: {size: [3840, 720]}}, children: [{name: A}, {name: B}, {name: C}]}]
)")
                           ->Get<engine::Pager>();
    Show("PAUSE");
    MenuBackgroundMixer& mixer = *Switcher().mainMenuBackground;
    mixer.svgs.clear();
    for (int i = 0; i < 3; ++i) mixer.svgs.push_back(engine::Assets::Create<engine::Picture>());
    mixer.setScroller(pager);

    // Three pages are two steps apart from end to end, so 0.625 * 2 = 1.25: a quarter of the way
    // from page 1 to page 2, with weights of 0.75 and 0.25.
    pager->SetHorizontalPosition(0.625f);
    EXPECT_EQ(mixer.image1->picture, mixer.svgs[1]);
    EXPECT_EQ(mixer.image2->picture, mixer.svgs[2]);
    EXPECT_NEAR(mixer.image1->color.a, 0.75f, 1e-3);
    EXPECT_NEAR(mixer.image2->color.a, 0.25f, 1e-3);

    // Beyond 1 no page follows, so the second image is left without a picture.
    mixer.setBackgrounds(1.1f);
    EXPECT_FALSE(mixer.image2->picture);
    // Without a pager to follow, the whole background is turned off.
    mixer.setScroller({});
    EXPECT_FALSE(mixer.canvas->IsEnabled());
}

}  // namespace
}  // namespace Ruvek
