/*
 * Checks small parts of the screens on their own: a held button shrinks and springs back, the
 * profile picture follows the save slot, and the credits show the parts meant for the platform.
 */
#include "core/save/save_manager.h"
#include "engine/render/vector/picture.h"
#include "engine/ui/visuals/picture_box.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

using ButtonsTest = ScreenTest;

TEST_F(ButtonsTest, AButtonGivesWayWhileItIsHeld) {
    Show("PAUSE");
    const auto body = Part("Home").Find("Body");
    engine::VirtualMouse::Press(body->Position2D());
    RunSeconds(0.2f);
    EXPECT_LT(body->LocalScale().x, 0.95f);
    // Let go somewhere else than it was pressed, the button does not count as clicked, so PAUSE
    // stays open.
    engine::VirtualMouse::Release({1, 1});
    RunSeconds(0.2f);
    EXPECT_EQ(body->LocalScale().x, 1);
    EXPECT_EQ(Stack(), "PAUSE");
}

TEST_F(ButtonsTest, TheProfilePictureFollowsTheSlotWhereItHasOne) {
    const auto box = Load(R"(
components:
  PictureBox: {}
  MenuProfileButton: {profileIconRenderer: ., profileIcons: [art/ui/icons/paw.svg, art/ui/icons/star.svg]}
)")
                         ->Get<engine::PictureBox>();
    // Slot 2 lies past the end of the two icons, and the star of slot 1 is still expected there.
    for (const auto& [slot, picture] : {std::pair{0, "paw"}, {1, "star"}, {2, "star"}}) {
        SaveManager::SetCurrentUser(slot);
        RunFrames();
        EXPECT_THAT(box->picture->Name(), testing::HasSubstr(picture));
    }
}

TEST_F(ButtonsTest, TheCreditsKeepOnlyTheDefaultParts) {
    Load(R"(
components:
  PlatformCreditsController: {m_AllItems: [./Everywhere, ./Console], m_NintendoSwitch: [./Console], m_Default: [./Everywhere]}
children: [{name: Everywhere}, {name: Console}]
)");
    // Everywhere is listed under m_Default and stays; Console is not, so it is switched off.
    EXPECT_TRUE(NodeNamed("Everywhere").IsActive());
    EXPECT_FALSE(NodeNamed("Console").IsActive());
}

}  // namespace
}  // namespace Ruvek
