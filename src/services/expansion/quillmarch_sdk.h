#pragma once

#include <deque>
#include <memory>

#include "engine/platform/services/android_bridge.h"
#include "engine/scene/component.h"

namespace Quillmarch::SDK {

class DownloadStatus;
namespace Notifications {
struct LocalNotification;
}

/// The publisher's Android SDK: it downloads the expansion file and shows local notifications. One lasts across scenes.
/// Where there is no bridge to Android it has no paths and starts no downloads.
class QuillmarchSDK : public engine::Component {
public:
    static constexpr std::string_view kJavaClass = "com.quillmarch.SDK.QuillmarchSDK";

    static void Describe(engine::Type<QuillmarchSDK>& type);

    static engine::Ref<QuillmarchSDK> Instance() { return *sm_Instance; }

    /// Calls a static method of the SDK. Throws `engine::BridgeError`.
    template <class Result>
    static Result Ask(std::string_view method, const engine::AndroidBridge::Arguments& arguments = {}) {
        return engine::AndroidBridge::Current().Ask<Result>(kJavaClass, method, arguments);
    }

    static std::string getMainOBBPath(int version);
    /// The request, which is then polled at the end of each frame. Null if it was refused, unless the file is there.
    std::shared_ptr<const DownloadStatus> downloadMainObb(int version, const std::string& downloadTitle,
                                                          const std::string& downloadDescription);
    /// Android has no resources on demand.
    static std::string getODRPath(std::string_view /*resourceName*/) { return {}; }
    static std::shared_ptr<const DownloadStatus> downloadODR(std::string_view /*resourceName*/,
                                                             std::string_view /*tag*/) {
        return nullptr;
    }

    /// These log a failure of any kind and give false.
    static bool showNotification(const Notifications::LocalNotification& notification);
    static bool scheduleNotifications(const engine::List<Notifications::LocalNotification>& notificationsPlan);
    static bool cancelAllNotifications();

    void OnWake() override;
    void OnDestroy() override;

    /// In the SDK's own format.
    std::string m_Config;

private:
    inline static engine::Static<engine::Ref<QuillmarchSDK>> sm_Instance;

    engine::Routine PollRequests();

    std::deque<std::shared_ptr<DownloadStatus>> m_DownloadRequests;
};

}  // namespace Quillmarch::SDK
