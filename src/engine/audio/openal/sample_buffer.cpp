/*
 * Owns one OpenAL buffer from construction to destruction and fills it with interleaved 16-bit
 * samples.
 */
#include "engine/audio/openal/sample_buffer.h"

#include <AL/al.h>

#include "engine/audio/vorbis_decoder.h"

namespace engine {

SampleBuffer::SampleBuffer() {
    alGenBuffers(1, &id);
}

SampleBuffer::~SampleBuffer() {
    alDeleteBuffers(1, &id);
}

void SampleBuffer::Fill(std::span<const std::int16_t> samples, const VorbisDecoder& origin) {
    const ALenum format = origin.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    // The size is in bytes, not frames. OpenAL copies the samples, so the caller may reuse its
    // storage at once.
    alBufferData(id, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), origin.Rate());
}

}  // namespace engine
