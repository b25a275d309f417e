#pragma once

#include <array>

#include "engine/audio/openal/sample_buffer.h"
#include "engine/audio/vorbis_decoder.h"

namespace engine {

/// Feeds a long clip to a voice through a ring of small buffers.
class SampleStream {
public:
    SampleStream(std::shared_ptr<const std::string> file, float startSeconds, bool loop);

    /// Takes back the buffers that `source` has played and queues new ones. Returns whether any are left to play.
    bool Feed(unsigned source);

private:
    bool Refill(SampleBuffer& buffer);

    /// Three seconds at the usual rate: enough to play on through the loading of a level.
    static constexpr int kBufferCount = 12;
    static constexpr int kBufferFrames = 8192;

    VorbisDecoder decoder;
    bool loop;
    std::array<SampleBuffer, kBufferCount> buffers;
    int nextBuffer = 0;
    int queued = 0;
};

}  // namespace engine
