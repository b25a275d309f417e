/*
 * Decodes a clip piece by piece into a ring of buffers queued on an OpenAL source. Each `Feed`
 * first takes back played buffers, then refills from `nextBuffer` on; as a source plays its queue
 * in order, that buffer is free whenever `queued` is below the count.
 */
#include "engine/audio/openal/sample_stream.h"

#include <AL/al.h>

namespace engine {
namespace {

/// Spreads the first filling over a few frames.
constexpr int kRefillsPerFeed = 3;

}  // namespace

SampleStream::SampleStream(std::shared_ptr<const std::string> file, float startSeconds, bool loop)
    : decoder(std::move(file)), loop(loop) {
    decoder.Seek(static_cast<int>(startSeconds * static_cast<float>(decoder.Rate())));
}

bool SampleStream::Feed(unsigned source) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    std::array<ALuint, kBufferCount> ids;
    if (played > 0) alSourceUnqueueBuffers(source, played, ids.data());
    queued -= played;

    // With 12 buffers and 3 refills a call, the first filling takes four calls. A failed `Refill`
    // means that the clip is over.
    for (int i = 0; i < kRefillsPerFeed && queued < kBufferCount && Refill(buffers[nextBuffer]); ++i) {
        const ALuint id = buffers[nextBuffer].Id();
        alSourceQueueBuffers(source, 1, &id);
        nextBuffer = (nextBuffer + 1) % kBufferCount;
        ++queued;
    }
    return queued > 0;
}

bool SampleStream::Refill(SampleBuffer& buffer) {
    std::array<std::int16_t, 2 * kBufferFrames> storage;
    const std::span room = std::span(storage).first(kBufferFrames * decoder.Channels());
    std::size_t filled = decoder.Read(room).size();
    // A looping clip fills the rest of the buffer from its start, so the seam leaves no gap.
    if (loop && filled < room.size()) {
        decoder.Seek(0);
        filled += decoder.Read(room.subspan(filled)).size();
    }
    if (filled > 0) buffer.Fill(room.first(filled), decoder);
    return filled > 0;
}

}  // namespace engine
