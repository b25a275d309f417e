/*
 * Taps the debug switch and calls the unlock menu on top of real screens, then reads the shared
 * flags of SaveManager and CanvasSwitcher to see what changed.
 */
#include "devtools/debug_mode.h"

#include "core/save/save_manager.h"
#include "ui/screen_test.h"

namespace Ruvek {
namespace {

class DebugModeTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        button = engine::Node::Create("Switch")->Add<ButtonDebugMode>();
        // Loading another scene would otherwise destroy the button along with the old one.
        button->GetNode().KeepAcrossScenes();
    }
    void Tap(int times) {
        for (int i = 0; i < times; ++i) {
            button->Click();
            RunSeconds(0.9f, 0.1f);
        }
    }

    engine::Ref<ButtonDebugMode> button;
};

TEST_F(DebugModeTest, ItTakesSevenQuickTapsAndRebuildsTheMenu) {
    Show(CanvasSwitcher::MAIN);
    const auto firstMenu = CanvasSwitcher::getCurrentScreen();
    Tap(6);
    // Each tap already waits 0.9 s, so 0.2 s more makes a gap of 1.1 s. That drops the first six
    // taps, and the next six fall one short of seven.
    RunSeconds(0.2f);
    Tap(6);
    EXPECT_FALSE(*SaveManager::debugMode);
    Tap(1);
    EXPECT_TRUE(*SaveManager::debugMode);
    EXPECT_TRUE(*CanvasSwitcher::showHiddenLevels);
    // The reference reads false once its screen is destroyed, so the MAIN on the stack is a new
    // one.
    EXPECT_FALSE(firstMenu);
    EXPECT_EQ(Stack(), "MAIN");
}

TEST_F(DebugModeTest, TheLabelShowsOnlyInDebugModeAndNamesThePlace) {
    Play("levels/yard", "shed");
    EXPECT_FALSE(Part("Debug label").IsActive());
    SaveManager::debugMode = true;
    RunFrames();
    EXPECT_TRUE(Part("Debug label").IsActive());
    EXPECT_EQ(Part("Debug label").Get<engine::TextBox>()->text, "yard | shed | v6.1");
}

TEST_F(DebugModeTest, UnlockingIsSavedAndNeedsNoDebugMode) {
    const auto menu = button->GetNode().Add<UnlockCheckpointsMenu>();
    menu->Unlock();
    EXPECT_FALSE(*CanvasSwitcher::showHiddenLevels);
    // Reading the save back shows that Unlock wrote the checkpoint out, not just to memory.
    SaveManager::Load();
    EXPECT_TRUE(SaveManager::HasCheckpoint("forest", "forest-start"));

    menu->UnlockHiddenLevels();
    EXPECT_TRUE(*CanvasSwitcher::showHiddenLevels);
    EXPECT_FALSE(*SaveManager::debugMode);
    EXPECT_TRUE(Reaches("MAIN"));
}

}  // namespace
}  // namespace Ruvek
