#pragma once

#include <memory>
#include <string>

#include "engine/content/asset.h"

namespace engine {

class SampleBuffer;

/// An Ogg Vorbis file, mono or stereo. It stays compressed until it is heard: a short one is then decoded once, and a
/// long one piece by piece as it plays.
class SoundClip : public Asset {
public:
    static void Describe(Type<SoundClip>& type);

    /// In seconds.
    float Length() const { return length; }

    void Decode(std::string_view bytes) override;
    void CheckContent() override;

private:
    friend class Voice;

    std::shared_ptr<const std::string> file;
    std::shared_ptr<SampleBuffer> samples;
    float length = 0;
};

}  // namespace engine
