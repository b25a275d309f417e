/*
 * Checks that a disk which is full or read-only costs only the new progress, while play goes on
 * and the earlier save survives. The data folder lies on a small disk of its own, so the failures
 * are real ones.
 */
#include "core/save/save_manager.h"
#include "engine/input/virtual_devices.h"
#include "hero/rvk_character_controller.h"
#include "support/game_test.h"
#include "support/tiny_disk.h"

namespace Ruvek {
namespace {

/// The game's data folder on a disk of its own.
class UnwritableSaves : public GameTest {
protected:
    UnwritableSaves() : disk(folder / "disk") { options.dataDir = folder / "disk"; }

    void SetUp() override {
        // Where mounting is not possible the test is skipped before the game starts.
        if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a file system here";
        GameTest::SetUp();
    }

    TinyDisk disk;
};

TEST_F(UnwritableSaves, AFullOrReadOnlyDiskIsToldOfWhileTheGamePlaysOnAndKeepsTheOldSave) {
    SaveManager::SaveBone("old");
    SaveManager::Save();
    Play();

    const auto playOn = [&](std::string_view why) {
        // Pausing makes the manager save, which has to fail on this disk; the bone must still be
        // held in memory at the end.
        SaveManager::SaveBone(why);
        application->SetPaused(true);
        EXPECT_GE(ExpectError("Cannot write"), 1) << why;
        application->SetPaused(false);
        const float before = Dog().GetNode().Position().x;
        engine::VirtualKeyboard::Press("Right");
        RunSeconds(1);
        engine::VirtualKeyboard::Release("Right");
        EXPECT_GT(Dog().GetNode().Position().x, before + 1) << why;
        EXPECT_TRUE(SaveManager::HasBone(why));
    };
    disk.Fill();
    playOn("full");
    // Freed first, so that the second failure can come only from the write protection.
    disk.Empty();
    disk.MakeReadOnly();
    playOn("read-only");

    Restart();
    ExpectError("Cannot write");
    EXPECT_TRUE(SaveManager::HasBone("old"));
    // Neither bone ever reached the disk, so after the restart only the old save is left.
    EXPECT_FALSE(SaveManager::HasBone("full") || SaveManager::HasBone("read-only"));
}

}  // namespace
}  // namespace Ruvek
