#pragma once

#include <memory>

namespace engine {

class SampleBuffer;
class SampleStream;
class SoundClip;

struct VoiceSettings {
    float gain = 1;
    float pitch = 1;
    /// From -1 (left) to 1 (right). Stereo clips ignore it.
    float pan = 0;
};

/// A clip on the sound device, which must be ready. It sounds from its first `Update` until it ends or is destroyed.
/// When the device has no voices left, it stays silent.
class Voice {
public:
    Voice(SoundClip& clip, float startSeconds, bool loop);
    Voice(Voice&& other) noexcept;
    Voice& operator=(Voice&& other) noexcept;
    ~Voice();

    /// Once a frame.
    void Update(const VoiceSettings& settings);
    bool IsSounding() const;

private:
    unsigned source = 0;
    bool started = false;
    // One of the two is set.
    std::shared_ptr<SampleBuffer> samples;
    std::unique_ptr<SampleStream> stream;
};

}  // namespace engine
