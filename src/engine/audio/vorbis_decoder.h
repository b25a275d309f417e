#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct stb_vorbis;

namespace engine {

/// Turns an Ogg Vorbis file into interleaved samples. A frame is one sample of each channel.
class VorbisDecoder {
public:
    /// Throws unless the file is a mono or stereo sound that is not empty.
    explicit VorbisDecoder(std::shared_ptr<const std::string> file);

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int Frames() const { return frames; }

    void Seek(int frame);
    /// Returns the part of `room` that it filled: all of it, until the end of the file.
    std::span<std::int16_t> Read(std::span<std::int16_t> room);
    std::vector<std::int16_t> ReadAll();

private:
    std::shared_ptr<const std::string> file;
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> state;
    int channels = 0;
    int rate = 0;
    int frames = 0;
};

}  // namespace engine
