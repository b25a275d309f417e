/*
 * Keeps the compressed bytes and works out the length at loading, leaving the samples undecoded.
 * `CheckContent` does the full decoding that loading skips.
 */
#include "engine/audio/sound_clip.h"

#include "engine/audio/vorbis_decoder.h"
#include "engine/content/type.h"

namespace engine {

RUVEK_REGISTER(SoundClip);

void SoundClip::Describe(Type<SoundClip>& type) {
    type.FileExtension(".ogg");
}

void SoundClip::Decode(std::string_view bytes) {
    file = std::make_shared<const std::string>(bytes);
    const VorbisDecoder decoder(file);
    length = static_cast<float>(decoder.Frames()) / static_cast<float>(decoder.Rate());
}

void SoundClip::CheckContent() {
    VorbisDecoder decoder(file);
    // Frames count once for all channels, samples once for each: 1000 stereo frames must give 2000
    // samples.
    if (std::ssize(decoder.ReadAll()) != decoder.Frames() * decoder.Channels()) {
        throw std::runtime_error("the sound is damaged");
    }
}

}  // namespace engine
