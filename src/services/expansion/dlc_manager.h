#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace Quillmarch::SDK {
class DownloadStatus;
}

namespace Ruvek {

/// Downloads the expansion's bundle of levels, loads it, and remembers from run to run how far that got. One lasts
/// across scenes; the `QuillmarchSDK` must wake before it.
class DLCManager : public engine::Component {
public:
    static constexpr int ANDROID_OBB_MAIN_VERSION = 610650;
    static constexpr std::string_view CHECK_DOWNLOAD_KEY = "RUVKDLCMAN";

    static void Describe(engine::Type<DLCManager>& type);

    /// Does nothing while the bundle is there or on its way.
    static void StartDownload();
    /// From 0 to 1. It is 0 again between the end of the download and the end of the loading.
    static float GetDownloadPercent();
    static bool IsBundleLoaded();

    void OnWake() override;
    void OnFrame() override;

private:
    inline static engine::Static<engine::Ref<DLCManager>> sm_Instance;

    void RequestDownload();
    void LoadBundleNow(const std::filesystem::path& file);
    engine::Routine LoadBundleSoon(std::filesystem::path file);

    std::optional<std::filesystem::path> m_DownloadedAssetBundle;
    std::shared_ptr<const Quillmarch::SDK::DownloadStatus> m_DownloadStatusObject;
    engine::RoutineHandle loading;
};

}  // namespace Ruvek
