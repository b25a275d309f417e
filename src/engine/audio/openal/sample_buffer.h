#pragma once

#include <cstdint>
#include <span>

namespace engine {

class VorbisDecoder;

/// Decoded samples on the sound device. It must outlast the voices that play it.
class SampleBuffer {
public:
    SampleBuffer();
    SampleBuffer(const SampleBuffer&) = delete;
    ~SampleBuffer();

    void Fill(std::span<const std::int16_t> samples, const VorbisDecoder& origin);
    unsigned Id() const { return id; }

private:
    unsigned id = 0;
};

}  // namespace engine
