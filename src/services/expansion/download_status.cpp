/*
 * Follows one download by asking the SDK and turning its numeric answers into a Status. Start
 * sends the request, and Poll asks again: first for the download id, while the request is pending,
 * then for the progress of that id. Once the status is final, Poll asks nothing more.
 */
#include "services/expansion/download_status.h"

#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "services/expansion/quillmarch_sdk.h"

namespace Quillmarch::SDK {

bool DownloadStatus::Start(int version, const std::string& title, const std::string& description) {
    m_MainOBBPath = QuillmarchSDK::getMainOBBPath(version);
    const auto code = QuillmarchSDK::Ask<std::int64_t>("CreateDownloadOBBRequest", {title, description, true, version});
    engine::Log::Info("download obb request result = {}", code);
    switch (code) {
        case ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED: m_Status = Status::ERROR; break;
        case ANDROID_DOWNLOAD_OBB_FILE_REQUESTED: m_Status = Status::REQUESTED; break;
        case ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST: m_Status = Status::FILE_EXIST; break;
        // An answer other than the three codes is taken as a download id, so the wait for one is
        // skipped.
        default: Follow(code);
    }
    return !IsOver();
}

void DownloadStatus::Follow(std::int64_t downloadId) {
    m_Status = Status::DOWNLOADING;
    m_DownloadId = downloadId;
}

void DownloadStatus::Poll() {
    if (m_Status == Status::REQUESTED) {
        PollForId();
    } else if (m_Status == Status::DOWNLOADING) {
        PollProgress();
    }
}

void DownloadStatus::PollForId() {
    switch (const auto answer = QuillmarchSDK::Ask<std::int64_t>("WaitForLastOBBRequest")) {
        case ANDROID_DOWNLOAD_STILL_WAITING: break;
        case ANDROID_DOWNLOAD_WAITING_ERROR:
        case ANDROID_DOWNLOAD_WAITING_STATUS_ERROR:
        case ANDROID_DOWNLOAD_WAITING_STATUS_DENIED: m_Status = Status::ERROR; break;
        default: Follow(answer);
    }
}

void DownloadStatus::PollProgress() {
    const auto answer = QuillmarchSDK::Ask<float>("GetDownloadStatus", {m_DownloadId});
    const auto is = [answer](float code) { return engine::NearlyEqual(answer, code); };
    // The codes have to be tested before the plain fraction: 1000 is also at least 0 and would be
    // stored as progress. An answer of 0.42 is stored as it is, and an unlisted negative one
    // changes nothing.
    if (is(ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED) || is(ANDROID_DOWNLOAD_STATUS_UNKNOWN)) {
        m_Status = Status::ERROR;
    } else if (is(ANDROID_DOWNLOAD_STATUS_FAILED)) {
        m_Status = Status::DOWNLOAD_FAILED;
    } else if (is(ANDROID_DOWNLOAD_STATUS_FINISHED)) {
        m_DownloadPercentStatus = 1;
        m_Status = Status::DOWNLOAD_SUCCESS;
    } else if (answer >= 0) {
        m_DownloadPercentStatus = answer;
    }
}

}  // namespace Quillmarch::SDK
