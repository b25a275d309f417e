/*
 * Wraps stb_vorbis to read 16-bit interleaved samples from a file in memory. The constructor
 * throws for what it cannot play, so the other methods can rely on one or two channels and at
 * least one frame. Reading moves a position that `Seek` sets.
 */
#include "engine/audio/vorbis_decoder.h"

#include <stdexcept>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {
namespace {

/// A length beyond this comes from a damaged file, and must not size a buffer.
constexpr unsigned kMaxFrames = 1u << 27;

stb_vorbis* Open(const std::string& file) {
    int error = 0;
    // The library reads these bytes in place, so the decoder shares ownership of the file.
    return stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()), static_cast<int>(file.size()),
                                  &error, nullptr);
}

/// Whether the file's last page says that it is the last. The library would take any page for the end.
bool HasItsEnd(std::string_view file) {
    // A page begins with the four bytes "OggS" and a version byte, which puts its flags at 5.
    constexpr std::size_t kFlagsOffset = 5;
    constexpr char kLastPageFlag = 4;
    const std::size_t flags = file.rfind("OggS") + kFlagsOffset;
    return flags < file.size() && (file[flags] & kLastPageFlag) != 0;
}

}  // namespace

VorbisDecoder::VorbisDecoder(std::shared_ptr<const std::string> newFile)
    : file(std::move(newFile)), state(Open(*file), stb_vorbis_close) {
    if (!state) throw std::runtime_error("not an Ogg Vorbis sound");
    const stb_vorbis_info info = stb_vorbis_get_info(state.get());
    const unsigned length = stb_vorbis_stream_length_in_samples(state.get());
    if (info.channels > 2) throw std::runtime_error("a sound must be mono or stereo");
    // The limit also keeps `frames * channels` within an int: at most 2^28.
    if (length == 0 || length > kMaxFrames || !HasItsEnd(*file))
        throw std::runtime_error("the sound is empty or cut short");
    channels = info.channels;
    rate = static_cast<int>(info.sample_rate);
    frames = static_cast<int>(length);
}

void VorbisDecoder::Seek(int frame) {
    // A frame past the end becomes the last one, and a failed seek goes to the start.
    if (frame <= 0 || !stb_vorbis_seek(state.get(), std::min(frame, frames - 1))) stb_vorbis_seek_start(state.get());
}

std::span<std::int16_t> VorbisDecoder::Read(std::span<std::int16_t> room) {
    const int size = static_cast<int>(room.size());
    // Room is given in samples but the result counts frames, hence the factor: 2048 stereo frames
    // fill 4096 samples.
    return room.first(channels * stb_vorbis_get_samples_short_interleaved(state.get(), channels, room.data(), size));
}

std::vector<std::int16_t> VorbisDecoder::ReadAll() {
    std::vector<std::int16_t> samples(frames * channels);
    // A damaged file can yield less than its stated length.
    samples.resize(Read(samples).size());
    return samples;
}

}  // namespace engine
