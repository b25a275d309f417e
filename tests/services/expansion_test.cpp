/*
 * Drives the bundle download and the notification calls through a scripted Android bridge. The
 * test fills the fake's fields and queues, and the services use them up as frames run. A
 * preference carries the state across restarts: 2 while a download is requested, 1 once its file
 * is there, and no entry when there is nothing to follow. Restart ends the services but keeps the
 * data folder, so a test has to launch them again to see what was remembered.
 */
#include <deque>

#include "engine/content/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/android_bridge.h"
#include "services/expansion/dlc_manager.h"
#include "services/expansion/download_status.h"
#include "services/expansion/local_notification.h"
#include "services/expansion/quillmarch_sdk.h"
#include "support/engine_test.h"

namespace Ruvek {
namespace {

using Quillmarch::SDK::DownloadStatus;
using Quillmarch::SDK::QuillmarchSDK;

/// The SDK as a phone would answer, scripted by the test.
struct FakeSdk : engine::AndroidBridge {
    bool IsAvailable() const override { return true; }
    Handle Activity() override { return {7}; }
    Value Invoke(std::string_view, std::string_view method, const Arguments& arguments) override {
        calls.emplace_back(method);
        // Only a first argument that is text is kept, so a call without one adds to `calls` but
        // not to `sent`.
        if (!arguments.empty())
            if (const auto* text = std::get_if<std::string>(&arguments.front())) sent.push_back(*text);
        if (method == "GetOBBFilePatch") return file;
        if (method == "CreateDownloadOBBRequest") return request;
        if (method == "WaitForLastOBBRequest") return Next(waits, DownloadStatus::ANDROID_DOWNLOAD_STILL_WAITING);
        if (method == "GetDownloadStatus") return Next(progress, 0.f);
        // Every method not named above gets this answer, so clearing `accepted` makes calls such
        // as the cancelling of notifications fail.
        return accepted;
    }

    template <class T>
    static T Next(std::deque<T>& answers, T fallback) {
        // Each scripted answer is used once. After the last one the fallback repeats, so an
        // unscripted request goes on waiting and an unscripted download stays at 0.
        if (answers.empty()) return fallback;
        const T answer = answers.front();
        answers.pop_front();
        return answer;
    }

    std::string file;
    std::int64_t request = DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_REQUESTED;
    std::deque<std::int64_t> waits;
    std::deque<float> progress;
    bool accepted = true;
    std::vector<std::string> calls;
    std::vector<std::string> sent;
};

class ExpansionTest : public EngineTest {
protected:
    /// Starts the two services as the start scene does, the SDK first.
    FakeSdk& Launch(std::int64_t request = DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_REQUESTED) {
        // The bridge and its answers must be in place before the services load, because they
        // already call the SDK and may load the bundle while starting.
        FakeSdk& sdk = engine::AndroidBridge::Install<FakeSdk>();
        sdk.file = Bundle().string();
        sdk.request = request;
        LaunchServices();
        return sdk;
    }
    void LaunchServices() {
        Load("[{name: SDK, components: {QuillmarchSDK: {}}}, {name: Expansion, components: {DLCManager: {}}}]");
    }

    /// A real bundle with one scene in it, packed as the download brings it.
    std::filesystem::path Bundle() {
        const auto archive = folder / "main.610650.obb";
        // A second launch in the same test gets the same archive, including one that the test has
        // cut short meanwhile.
        if (std::filesystem::exists(archive)) return archive;
        // Under "packed/" the scene is not yet reachable as "scenes/mars_extra.yaml", so
        // HasExtraScene stays false until the archive is loaded.
        WriteFile("packed/scenes/mars_extra.yaml", "name: Extra");
        // With -C the archive's paths start at the packed folder, which puts "scenes/" at its top.
        const std::string pack =
            fmt::format("tar -cf '{}' -C '{}' .", archive.string(), (folder / "content/packed").string());
        EXPECT_EQ(std::system(pack.c_str()), 0);
        return archive;
    }

    static int Remembered() { return engine::Preferences::GetInt(DLCManager::CHECK_DOWNLOAD_KEY); }
    static bool HasExtraScene() { return engine::Files::Exists("scenes/mars_extra.yaml"); }
};

TEST_F(ExpansionTest, WithoutAndroidThereIsNothingToDownload) {
    LaunchServices();
    DLCManager::StartDownload();
    RunFrames(3);
    EXPECT_TRUE(Logged("Quillmarch SDK is unavailable on this platform"));
    EXPECT_FALSE(DLCManager::IsBundleLoaded());
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0);
    EXPECT_FALSE(engine::Preferences::Has(DLCManager::CHECK_DOWNLOAD_KEY));
    EXPECT_EQ(QuillmarchSDK::getMainOBBPath(DLCManager::ANDROID_OBB_MAIN_VERSION), "");
}

TEST_F(ExpansionTest, ADownloadIsFollowedToItsEndAndItsBundleLoadedThenAndAtEachStart) {
    FakeSdk& sdk = Launch();
    EXPECT_TRUE(Logged("Quillmarch SDK init success"));
    // The waits give one "not yet" and then -77 as the id. The progress gives a share of 0.25,
    // then a negative value without a meaning, which must not change the percentage, and then
    // 1000, which ends the download.
    sdk.waits = {DownloadStatus::ANDROID_DOWNLOAD_STILL_WAITING, -77};
    sdk.progress = {0.25f, -5, 1000};
    DLCManager::StartDownload();
    // The request is remembered as soon as it is made, before any frame runs, so quitting now
    // would not lose it.
    EXPECT_EQ(Remembered(), 2);
    DLCManager::StartDownload();  // Held already: not asked twice.
    EXPECT_EQ(std::ranges::count(sdk.calls, "CreateDownloadOBBRequest"), 1);

    RunFrames(3);  // Still waiting, then the id, which is negative but none of the answers.
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0.25f);
    RunFrames();
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0.25f) << "-5 means nothing";
    RunFrames(2);
    EXPECT_EQ(Remembered(), 1);
    EXPECT_FALSE(DLCManager::IsBundleLoaded()) << "it loads over several frames";
    // The percentage falls back to 0 between the end of the download and the end of loading, and
    // becomes 1 only with the loaded bundle.
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0);
    DLCManager::StartDownload();  // Nor while it loads, or it would load twice.
    EXPECT_EQ(std::ranges::count(sdk.calls, "CreateDownloadOBBRequest"), 1);
    ASSERT_TRUE(RunUntil([] { return DLCManager::IsBundleLoaded(); }));
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 1);
    EXPECT_TRUE(HasExtraScene());

    // The remembered 1 is enough for the next start: the bundle is loaded during Launch, without
    // StartDownload and without running frames.
    Restart();
    Launch();
    EXPECT_TRUE(DLCManager::IsBundleLoaded());
    EXPECT_TRUE(HasExtraScene());
}

TEST_F(ExpansionTest, AFailedDownloadIsForgottenAndAnErrorCanBeTriedAgain) {
    FakeSdk& sdk = Launch();
    sdk.request = 42;  // An id at once: no waiting for one.
    // -1 means that the download failed, and its entry is removed. The -2 further down is an error
    // that keeps the entry at 2.
    sdk.progress = {0.5f, -1};
    DLCManager::StartDownload();
    RunFrames(4);
    EXPECT_FALSE(engine::Preferences::Has(DLCManager::CHECK_DOWNLOAD_KEY));
    EXPECT_EQ(std::ranges::count(sdk.calls, "WaitForLastOBBRequest"), 0);

    sdk.progress = {-2};
    DLCManager::StartDownload();
    RunFrames(3);
    EXPECT_EQ(Remembered(), 2) << "the next start asks again";
    DLCManager::StartDownload();
    // One request for the failed download, one that ended in the error, and one for the new try.
    EXPECT_EQ(std::ranges::count(sdk.calls, "CreateDownloadOBBRequest"), 3) << "an error is not held";

    sdk.request = DownloadStatus::ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED;
    // The entry is deleted by hand so that its absence below shows that this StartDownload did not
    // write it.
    engine::Preferences::Delete(DLCManager::CHECK_DOWNLOAD_KEY);
    RunFrames(3);
    DLCManager::StartDownload();
    EXPECT_FALSE(engine::Preferences::Has(DLCManager::CHECK_DOWNLOAD_KEY));
    EXPECT_EQ(DLCManager::GetDownloadPercent(), 0);
}

TEST_F(ExpansionTest, AFileThatIsThereButCannotBeLoadedIsOfferedAgain) {
    Launch(DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST);
    // Leaves a file that exists but is too short to be a whole archive, while the SDK still
    // reports it as present.
    std::filesystem::resize_file(Bundle(), 700);
    DLCManager::StartDownload();
    EXPECT_FALSE(DLCManager::IsBundleLoaded());
    EXPECT_FALSE(engine::Preferences::Has(DLCManager::CHECK_DOWNLOAD_KEY));

    // Stands for a finished download from an earlier run. When loading fails at the start, the
    // entry is removed, so later starts do not try the same file again.
    engine::Preferences::SetInt(DLCManager::CHECK_DOWNLOAD_KEY, 1);
    Restart();
    Launch();
    EXPECT_FALSE(DLCManager::IsBundleLoaded());
    EXPECT_FALSE(engine::Preferences::Has(DLCManager::CHECK_DOWNLOAD_KEY));
}

TEST_F(ExpansionTest, ARequestLeftFromTheLastRunIsMadeAgainAndMayFindTheFile) {
    // Launch alone repeats the request. The file turns out to be there, so it is loaded at once
    // and the entry goes from 2 to 1.
    engine::Preferences::SetInt(DLCManager::CHECK_DOWNLOAD_KEY, 2);
    Launch(DownloadStatus::ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST);
    EXPECT_TRUE(DLCManager::IsBundleLoaded());
    EXPECT_EQ(Remembered(), 1);
}

TEST_F(ExpansionTest, NotificationsCrossTheBridgeAsCompactJson) {
    using Quillmarch::SDK::Notifications::LocalNotification;
    namespace Utils = Quillmarch::SDK::Utils::QuillmarchUtils;
    FakeSdk& sdk = Launch();
    sdk.sent.clear();  // The configuration.
    const LocalNotification now(1, "Ruvek", "Dreams \"again\"");
    // Without a date the time stamp is 0.
    EXPECT_EQ(now.unixTimeStamp, 0);
    // The last three digits, 123, are milliseconds, so the conversion to a date and back must not
    // cut to whole seconds.
    const LocalNotification later(2, "Ruvek", "Wake up", Utils::ConvertUnixTimeMillisToDateTime(1767225600123));
    EXPECT_EQ(Utils::ConvertDateTimeToUnixTimeMillis(later.sheduleDate()), 1767225600123);

    EXPECT_TRUE(QuillmarchSDK::showNotification(now));
    EXPECT_TRUE(QuillmarchSDK::scheduleNotifications({now, later}));
    // A single notification crosses as an object, a scheduled list as one array in a single call.
    // Quotes inside the text are escaped.
    EXPECT_THAT(sdk.sent,
                testing::ElementsAre(R"({"id":1,"title":"Ruvek","text":"Dreams \"again\"","unixTimeStamp":0})",
                                     R"([{"id":1,"title":"Ruvek","text":"Dreams \"again\"","unixTimeStamp":0},)"
                                     R"({"id":2,"title":"Ruvek","text":"Wake up","unixTimeStamp":1767225600123}])"));
    EXPECT_EQ(Utils::ArrayToJSON(engine::List<LocalNotification>{}), "[]");
    const auto back = Utils::JSONToArray<LocalNotification>(sdk.sent[1]);
    ASSERT_EQ(back.Count(), 2);
    EXPECT_EQ(back[1].unixTimeStamp, 1767225600123);
    EXPECT_EQ(back[0].text, now.text);

    // The bridge's refusal comes back as the return value and is also logged.
    sdk.accepted = false;
    EXPECT_FALSE(QuillmarchSDK::cancelAllNotifications());
    EXPECT_TRUE(Logged("Quillmarch SDK cancel all notifications failed."));
}

TEST_F(ExpansionTest, WithoutAndroidANotificationFailsQuietly) {
    LaunchServices();
    EXPECT_FALSE(QuillmarchSDK::showNotification({1, "Ruvek", "Hello"}));
    // The failure is logged as an error, which has to be excused here or TearDown would fail the
    // test.
    ExpectError("ShowNotification");
}

}  // namespace
}  // namespace Ruvek
