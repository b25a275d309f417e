/*
 * Drives the expansion from request to mounted bundle. OnWake resumes from the saved progress,
 * RequestDownload asks the SDK, OnFrame watches the request until it is over, and the bundle is
 * then mounted, either at once or in a routine. m_DownloadStatusObject marks a running request,
 * loading a running mount and m_DownloadedAssetBundle a finished one, and StartDownload does
 * nothing while one of them applies.
 */
#include "services/expansion/dlc_manager.h"

#include "core/utils/only_instance.h"
#include "engine/content/files.h"
#include "engine/content/request.h"
#include "engine/content/type.h"
#include "engine/platform/preferences.h"
#include "services/expansion/download_status.h"
#include "services/expansion/quillmarch_sdk.h"

namespace Ruvek {
namespace {

using Quillmarch::SDK::QuillmarchSDK;
using Status = Quillmarch::SDK::DownloadStatus::Status;

// The numbers are saved in the preferences, so changing them would misread the progress of earlier
// runs. None is saved by deleting the key, so a missing key has to read as 0.
enum class Progress { None = 0, Downloaded = 1, Requested = 2 };

void Remember(Progress progress) {
    if (progress == Progress::None) {
        engine::Preferences::Delete(DLCManager::CHECK_DOWNLOAD_KEY);
    } else {
        engine::Preferences::SetInt(DLCManager::CHECK_DOWNLOAD_KEY, static_cast<int>(progress));
    }
    engine::Preferences::Flush();
}

}  // namespace

RUVEK_REGISTER(DLCManager);

void DLCManager::Describe(engine::Type<DLCManager>& type) {
    type.Operation("StartDownload", &DLCManager::StartDownload);
}

void DLCManager::OnWake() {
    // A duplicate stops here, before it could mount the bundle or ask for it a second time.
    if (!KeepAsOnlyInstance(*this, *sm_Instance)) return;
    const auto progress = static_cast<Progress>(engine::Preferences::GetInt(CHECK_DOWNLOAD_KEY));
    if (progress == Progress::Downloaded) {
        LoadBundleNow(QuillmarchSDK::Instance()->getMainOBBPath(ANDROID_OBB_MAIN_VERSION));
    } else if (progress == Progress::Requested) {
        RequestDownload();
    }
}

bool DLCManager::IsBundleLoaded() {
    return *sm_Instance && (*sm_Instance)->m_DownloadedAssetBundle;
}

float DLCManager::GetDownloadPercent() {
    if (IsBundleLoaded()) return 1;
    const auto manager = *sm_Instance;
    return manager && manager->m_DownloadStatusObject ? manager->m_DownloadStatusObject->downloadPercentStatus() : 0;
}

void DLCManager::StartDownload() {
    const auto manager = *sm_Instance;
    if (!manager || IsBundleLoaded() || manager->m_DownloadStatusObject || manager->loading.IsRunning()) return;
    manager->RequestDownload();
}

void DLCManager::RequestDownload() {
    const auto request =
        QuillmarchSDK::Instance()->downloadMainObb(ANDROID_OBB_MAIN_VERSION, "Ruvekland", "Mars Level");
    if (!request) return;
    // The file is already on the device, so there is no request to watch.
    if (request->status() == Status::FILE_EXIST) return LoadBundleNow(request->mainOBBPath());
    m_DownloadStatusObject = request;
    Remember(Progress::Requested);
}

void DLCManager::OnFrame() {
    if (!m_DownloadStatusObject || !m_DownloadStatusObject->IsOver()) return;
    // After an error it stays requested, so the next run asks again by itself.
    const auto request = std::exchange(m_DownloadStatusObject, nullptr);
    if (request->status() == Status::DOWNLOAD_SUCCESS) {
        loading = StartRoutine(LoadBundleSoon(request->mainOBBPath()));
        // Saved before the mount has ended. If the mount fails, the next run tries again through
        // LoadBundleNow, which saves None if that fails too.
        Remember(Progress::Downloaded);
    } else if (request->status() == Status::DOWNLOAD_FAILED) {
        Remember(Progress::None);
    }
}

void DLCManager::LoadBundleNow(const std::filesystem::path& file) {
    if (!file.empty() && engine::Files::Mount(file)) m_DownloadedAssetBundle = file;
    Remember(m_DownloadedAssetBundle ? Progress::Downloaded : Progress::None);
}

engine::Routine DLCManager::LoadBundleSoon(std::filesystem::path file) {
    const auto mounted = std::make_shared<bool>(false);
    // The work shares the flag and has its own copy of the path, so both outlast the routine if it
    // ends first.
    const auto request = engine::Request::Make([mounted, file] { *mounted = engine::Files::Mount(file); },
                                               [] { return engine::RefBase(); });
    co_await request;
    if (*mounted) m_DownloadedAssetBundle = file;
}

}  // namespace Ruvek
