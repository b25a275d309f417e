#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// The H.264 video track of an MPEG-4 file, read by hand: the general file reader would bring some sixty libraries
/// (networks, encryption, subtitles) into memory for a file that we write ourselves.
struct Mp4Track {
    struct Sample {
        std::uint64_t offset;
        std::uint32_t size;
    };

    int width = 0;
    int height = 0;
    double secondsPerPicture = 0;
    /// The decoder's setup: the sequence and picture parameters, as the file stores them.
    std::string avcConfig;
    /// The pictures' bytes, in decoding order.
    std::vector<Sample> samples;
};

/// The file's first H.264 video track; none when the file is damaged or has no such track. Everything it returns lies
/// within the file's `fileSize` bytes.
std::optional<Mp4Track> ReadMp4Track(std::istream& file, std::uint64_t fileSize);

}  // namespace engine
