#pragma once

#include "engine/animation/track.h"
#include "engine/content/asset.h"

namespace engine {

class Reader;

/// Fields that change over time and operations that are called on the way. The forms are in
/// docs/content/animation.md.
class Clip : public Asset {
public:
    struct Call {
        float time = 0;
        Data binding;
    };
    struct Ease {
        void Read(const Data& data, Reader& reader);
        KeyEase kind = KeyEase::Smooth;
    };
    struct Tracks {
        void Read(const Data& data, Reader& reader);
        List<Track> all;
    };
    struct Calls {
        void Read(const Data& data, Reader& reader);
        List<Call> all;
    };

    static void Describe(Type<Clip>& type);

    /// In seconds. When content gives none it is the time of the last key or call, or else one second.
    float Length() const { return length.value_or(1); }

    void OnLoaded() override;

    std::optional<float> length;
    bool loop = false;
    Ease ease;
    Tracks tracks;
    Calls calls;
};

}  // namespace engine
