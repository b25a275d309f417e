/*
 * Reaches the Android SDK by naming its static Java methods through `Ask`, which forwards to the
 * bridge. One instance is kept; it creates and initialises the SDK on waking and releases it when
 * destroyed. Downloads go into `m_DownloadRequests`, a queue served by a single polling routine,
 * while the notification calls share `Notify`, which turns both a refusal and an exception into a
 * logged false.
 */
#include "services/expansion/quillmarch_sdk.h"

#include "core/utils/only_instance.h"
#include "engine/base/log.h"
#include "engine/content/type.h"
#include "services/expansion/download_status.h"
#include "services/expansion/local_notification.h"

namespace Quillmarch::SDK {
namespace {

using engine::AndroidBridge;

bool IsAvailable() {
    return AndroidBridge::Current().IsAvailable();
}

// A false answer is logged as a warning with `failure`; an exception is logged as an error with
// its own text, and `failure` is then not used.
bool Notify(std::string_view method, const AndroidBridge::Arguments& arguments, std::string_view failure) {
    try {
        if (QuillmarchSDK::Ask<bool>(method, arguments)) return true;
        engine::Log::Warning("{}", failure);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
    }
    return false;
}

}  // namespace

RUVEK_REGISTER(QuillmarchSDK);

void QuillmarchSDK::Describe(engine::Type<QuillmarchSDK>& type) {
    type.Field("m_Config", &QuillmarchSDK::m_Config);
}

void QuillmarchSDK::OnWake() {
    // A component that is not the one kept stops here, so the SDK is not created a second time.
    if (!Ruvek::KeepAsOnlyInstance(*this, *sm_Instance)) return;
    if (!IsAvailable()) return engine::Log::Info("Quillmarch SDK is unavailable on this platform");
    // Create hands over the activity before Init passes the configuration. Only the answer to Init
    // decides which line is logged.
    Ask<bool>("Create", {AndroidBridge::Current().Activity()});
    engine::Log::Info("{}", Ask<bool>("Init", {m_Config}) ? "Quillmarch SDK init success" : "Quillmarch SDK init fail");
}

void QuillmarchSDK::OnDestroy() {
    // A rejected duplicate is destroyed too, and without the comparison it would release the SDK
    // under the instance still in use.
    if (Instance() != this || !IsAvailable()) return;
    engine::Log::Info("{}", Ask<bool>("Release") ? "Quillmarch SDK release success" : "Quillmarch SDK release fail");
}

std::string QuillmarchSDK::getMainOBBPath(int version) {
    return IsAvailable() ? Ask<std::string>("GetOBBFilePatch", {true, version}) : std::string();
}

std::shared_ptr<const DownloadStatus> QuillmarchSDK::downloadMainObb(int version, const std::string& downloadTitle,
                                                                     const std::string& downloadDescription) {
    if (!IsAvailable()) return nullptr;
    const auto request = std::make_shared<DownloadStatus>();
    if (!request->Start(version, downloadTitle, downloadDescription)) {
        // A request whose file already exists is returned without being queued, so it is never
        // polled here and the caller reads its status at once.
        return request->status() == DownloadStatus::Status::FILE_EXIST ? request : nullptr;
    }
    m_DownloadRequests.push_back(request);
    // A size of one means the queue was empty and no routine is running. A second request makes
    // the size two and is picked up by the routine already at work; starting another would poll
    // the front twice a frame.
    if (m_DownloadRequests.size() == 1) StartRoutine(PollRequests());
    return request;
}

engine::Routine QuillmarchSDK::PollRequests() {
    while (!m_DownloadRequests.empty()) {
        co_await engine::EndOfFrame();
        // Only the front is polled, so with two requests the second waits until the first is over.
        // Popping drops just the queue's share; the caller's pointer keeps the finished request
        // readable.
        m_DownloadRequests.front()->Poll();
        if (m_DownloadRequests.front()->IsOver()) m_DownloadRequests.pop_front();
    }
}

bool QuillmarchSDK::showNotification(const Notifications::LocalNotification& notification) {
    return Notify("ShowNotification", {notification.ToJSON()}, "Quillmarch SDK show notification failed.");
}

bool QuillmarchSDK::scheduleNotifications(const engine::List<Notifications::LocalNotification>& notificationsPlan) {
    // An empty plan is sent as "[]".
    return Notify("ScheduleNotifications", {Utils::QuillmarchUtils::ArrayToJSON(notificationsPlan)},
                  "Quillmarch SDK shedule notifications failed.");
}

bool QuillmarchSDK::cancelAllNotifications() {
    return Notify("CancelAllNotifications", {}, "Quillmarch SDK cancel all notifications failed.");
}

}  // namespace Quillmarch::SDK
