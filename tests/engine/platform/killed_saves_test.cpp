#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>

#include "engine/platform/preferences.h"
#include "support/engine_test.h"
#include "support/tiny_disk.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 40;

/// Each save holds a generation number twice, far apart, so that a mixed file shows.
std::string Payload(int generation) {
    return fmt::format("{}{}{}", generation, std::string(200'000, 'x'), generation);
}

bool Save(int generation) {
    Preferences::SetInt("generation", generation);
    Preferences::SetString("payload", Payload(generation));
    return Preferences::Flush();
}

/// Saves generation after generation until it is killed, writing a byte to `done` after each.
[[noreturn]] void SaveForever(const fs::path& folder, int generation, int done) {
    Preferences::Open(folder);
    for (;; ++generation) {
        Save(generation);
        const char saved = 1;
        if (write(done, &saved, 1) != 1) _exit(1);
    }
}

using KilledSaves = EngineTest;

TEST_F(KilledSaves, AKillAtAnyMomentLeavesTheOldSaveOrTheNew) {
    // Kills are timed against how long one save takes here, so that a slow or busy machine
    // still sees saves finish, and kills land both between saves and inside them.
    Preferences::Open(folder / "timing");
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(Save(1));
    const auto oneSave =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);

    std::mt19937 random(7);
    int generation = 0;
    for (int round = 0; round < kKills; ++round) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(options.dataDir, generation + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // Let none, one or two saves finish, then kill somewhere in the next.
        bool childSaved = true;
        for (int saves = std::uniform_int_distribution(0, 2)(random); saves > 0 && childSaved; --saves) {
            char saved = 0;
            childSaved = read(pipeEnds[0], &saved, 1) == 1;
        }
        usleep(std::uniform_int_distribution<long>(0, 2 * oneSave.count())(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeEnds[0]);
        ASSERT_TRUE(childSaved) << "the saving copy stopped by itself";

        Preferences::Open(options.dataDir);
        ASSERT_FALSE(Logged("set aside")) << "after kill " << round;
        const int found = Preferences::GetInt("generation");
        if (found == 0) {
            ASSERT_EQ(generation, 0) << "a save was lost";
            continue;
        }
        ASSERT_GE(found, generation);
        ASSERT_EQ(Preferences::GetString("payload"), Payload(found));
        generation = found;
    }
    EXPECT_GT(generation, 0);
    // What a killed save left half-written does not pile up.
    EXPECT_LE(std::distance(fs::directory_iterator(options.dataDir), {}), 2);
}

TEST_F(KilledSaves, AFullOrReadOnlyDiskIsLoggedAndKeepsTheOldSave) {
    const fs::path data = folder / "disk";
    const TinyDisk disk(data);
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a file system here";
    Preferences::Open(data);
    Preferences::SetString("save", "old");
    ASSERT_TRUE(Preferences::Flush());

    const auto tryToSave = [&](std::string_view why) {
        Preferences::SetString("save", "new");
        EXPECT_FALSE(Preferences::Flush()) << why;
        EXPECT_EQ(ExpectError("Cannot write"), 1) << why;
        Preferences::Open(data);
        EXPECT_EQ(Preferences::GetString("save"), "old") << why;
    };
    disk.Fill();
    tryToSave("full");
    disk.Empty();
    disk.MakeReadOnly();
    tryToSave("read-only");
}

}  // namespace
}  // namespace engine
