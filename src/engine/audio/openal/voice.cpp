#include "engine/audio/openal/voice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <utility>

#include "engine/audio/openal/sample_stream.h"
#include "engine/audio/sound_clip.h"

namespace engine {
namespace {

/// Clips longer than this many seconds are streamed.
constexpr float kLongestWhole = 6;

std::shared_ptr<SampleBuffer> DecodeWhole(std::shared_ptr<const std::string> file) {
    VorbisDecoder decoder(std::move(file));
    auto samples = std::make_shared<SampleBuffer>();
    samples->Fill(decoder.ReadAll(), decoder);
    return samples;
}

}  // namespace

Voice::Voice(SoundClip& clip, float startSeconds, bool loop) {
    if (clip.Length() > kLongestWhole) {
        stream = std::make_unique<SampleStream>(clip.file, startSeconds, loop);
    } else {
        if (!clip.samples) clip.samples = DecodeWhole(clip.file);
        samples = clip.samples;
    }

    alGenSources(1, &source);
    if (source == 0) return;
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (samples) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(samples->Id()));
        alSourcei(source, AL_LOOPING, loop);
        alSourcef(source, AL_SEC_OFFSET, startSeconds);
    }
}

Voice::Voice(Voice&& other) noexcept {
    *this = std::move(other);
}

Voice& Voice::operator=(Voice&& other) noexcept {
    std::swap(source, other.source);
    std::swap(started, other.started);
    std::swap(samples, other.samples);
    std::swap(stream, other.stream);
    return *this;
}

Voice::~Voice() {
    if (source != 0) alDeleteSources(1, &source);
}

void Voice::Update(const VoiceSettings& settings) {
    if (source == 0) return;
    alSourcef(source, AL_GAIN, settings.gain);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSource3f(source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));

    // A stream also needs a new start after a frame so long that it ran dry. Whether it did is asked before feeding,
    // which takes back all played buffers: a start would repeat any that were left.
    const bool wasSounding = IsSounding();
    const bool hasMore = stream ? stream->Feed(source) : !started;
    if (hasMore && !wasSounding) alSourcePlay(source);
    started = true;
}

bool Voice::IsSounding() const {
    ALint state = AL_STOPPED;
    if (source != 0) alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace engine
