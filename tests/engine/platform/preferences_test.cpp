/*
 * Checks that preferences survive restarts, failed writes and damaged files. Values are set in
 * memory and reach the disk through Flush or an orderly restart, while Reopen drops whatever was
 * not flushed. Tests combine the two to tell what is in memory from what is in the file, and count
 * the folder's entries to find leftovers.
 */
#include "engine/platform/preferences.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>

#include "support/engine_test.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

/// Makes writes fail half-way, as on a full disk; unlike permissions, it holds for root too.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Lowers only the soft limit, since without privileges a lowered hard limit could not be
        // raised again.
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // Passing the limit raises SIGXFSZ, which would end the process; ignored, it lets the write
    // fail with an error. As a member's initialiser this runs before the constructor lowers the
    // limit.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class PreferencesTest : public EngineTest {
protected:
    /// Starts again as after a crash, which writes nothing.
    void Reopen() { Preferences::Open(options.dataDir); }

    auto FileCount() const { return std::distance(fs::directory_iterator(options.dataDir), {}); }
};

TEST_F(PreferencesTest, AnyBytesSurviveARestart) {
    using namespace std::string_literals;
    // The s suffix keeps the text whole past its zero byte.
    const std::string awkward = "{\"a\": \"\\\"\"}\t\r\nend\n\0 \xff犬"s;
    Preferences::SetString(awkward, awkward);
    Preferences::SetString("", "");
    Preferences::SetInt("least", INT32_MIN);
    Restart();

    EXPECT_EQ(Preferences::GetString(awkward), awkward);
    EXPECT_EQ(Preferences::GetString("", "absent"), "");
    EXPECT_EQ(Preferences::GetInt("least"), INT32_MIN);
    // A number asked for as text gives the fallback.
    EXPECT_EQ(Preferences::GetString("least", "not a text"), "not a text");
    EXPECT_EQ(FileCount(), 1);
}

TEST_F(PreferencesTest, ChangesReachTheFileOnlyWhenFlushed) {
    Preferences::SetInt("first", 1);
    Preferences::SetInt("second", 2);
    ASSERT_TRUE(Preferences::Flush());
    Preferences::DeleteAll();
    Reopen();

    Preferences::Delete("first");
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_FALSE(Preferences::Has("first"));
    EXPECT_EQ(Preferences::GetInt("second"), 2);
}

TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFileWholeAndIsTriedAgain) {
    Preferences::SetString("save", "old");
    ASSERT_TRUE(Preferences::Flush());
    const std::string old = Contents(Preferences::File());

    Preferences::SetString("save", "new");
    // The temporary lives until the end of the full expression, so the limit covers Flush and is
    // lifted before the checks write anything.
    const bool flushed = (FullDisk(10), Preferences::Flush());
    EXPECT_FALSE(flushed);
    ExpectError("Cannot write");
    EXPECT_EQ(Contents(Preferences::File()), old);
    EXPECT_EQ(FileCount(), 1);

    // Nothing was set since the failure, so the change must still count as unwritten.
    ASSERT_TRUE(Preferences::Flush());
    Reopen();
    EXPECT_EQ(Preferences::GetString("save"), "new");
}

TEST_F(PreferencesTest, EveryDamagedFileIsSetAsideAndKept) {
    Preferences::SetString("save", "end");
    Preferences::SetInt("slot", 12);
    ASSERT_TRUE(Preferences::Flush());
    const fs::path file = Preferences::File();
    const std::string whole = Contents(file);

    std::vector<std::string> damaged{whole + "more", "float \"a\" 1\nend\n", "integer \"a\" 99999999999\nend\n"};
    // Cuts the file at each length from empty up to two bytes short of whole.
    for (std::size_t size = 0; size < whole.size() - 1; ++size) damaged.push_back(whole.substr(0, size));
    for (const std::string& text : damaged) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // Reopen reads it.
        std::ofstream(file, std::ios::binary) << text;
        Reopen();
        EXPECT_FALSE(Preferences::Has("save")) << text;
    }
    Preferences::SetInt("slot", 0);
    ASSERT_TRUE(Preferences::Flush());

    EXPECT_TRUE(Logged("set aside"));
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        // Numbers start at 1 and follow the order of damage, so damaged[0] is in the file ending
        // in unreadable-1.
        EXPECT_EQ(Contents(fmt::format("{}.unreadable-{}", file.string(), i + 1)), damaged[i]);
    }
}

TEST_F(PreferencesTest, AFolderInTheFilesPlaceIsSetAsideToo) {
    fs::create_directories(Preferences::File());
    Reopen();
    Preferences::SetInt("slot", 1);
    EXPECT_TRUE(Preferences::Flush());
}

}  // namespace
}  // namespace engine
