#pragma once

#include <cstdint>
#include <string>

namespace Quillmarch::SDK {

/// One request to download the main expansion file.
class DownloadStatus {
public:
    enum class Status : std::int16_t {
        NONE,
        ERROR,
        REQUESTED,
        FILE_EXIST,
        DOWNLOADING,
        DOWNLOAD_SUCCESS,
        DOWNLOAD_FAILED
    };

    // What the SDK answers to a request, in place of a download id.
    static constexpr std::int64_t ANDROID_DOWNLOAD_OBB_NOT_INITIALIZED = -9917518;
    static constexpr std::int64_t ANDROID_DOWNLOAD_OBB_FILE_ALREADY_EXIST = -9913254;
    static constexpr std::int64_t ANDROID_DOWNLOAD_OBB_FILE_REQUESTED = -9331254;
    // While the id is awaited.
    static constexpr std::int64_t ANDROID_DOWNLOAD_WAITING_ERROR = -2942267;
    static constexpr std::int64_t ANDROID_DOWNLOAD_STILL_WAITING = -6412267;
    static constexpr std::int64_t ANDROID_DOWNLOAD_WAITING_STATUS_ERROR = -5661231;
    static constexpr std::int64_t ANDROID_DOWNLOAD_WAITING_STATUS_DENIED = -1107358;
    // In place of the downloaded fraction.
    static constexpr float ANDROID_DOWNLOAD_STATUS_NOT_INITIALIZED = -1000;
    static constexpr float ANDROID_DOWNLOAD_STATUS_FAILED = -1;
    static constexpr float ANDROID_DOWNLOAD_STATUS_UNKNOWN = -2;
    static constexpr float ANDROID_DOWNLOAD_STATUS_FINISHED = 1000;

    /// Returns whether the SDK accepted it. A file that is there already counts as a refusal.
    bool Start(int version, const std::string& title, const std::string& description);
    /// Asks the SDK once how it is going.
    void Poll();
    bool IsOver() const { return m_Status != Status::REQUESTED && m_Status != Status::DOWNLOADING; }

    Status status() const { return m_Status; }
    /// From 0 to 1.
    float downloadPercentStatus() const { return m_DownloadPercentStatus; }
    const std::string& mainOBBPath() const { return m_MainOBBPath; }

private:
    void PollForId();
    void PollProgress();
    void Follow(std::int64_t downloadId);

    std::int64_t m_DownloadId = 0;
    Status m_Status = Status::NONE;
    float m_DownloadPercentStatus = 0;
    std::string m_MainOBBPath;
};

}  // namespace Quillmarch::SDK
