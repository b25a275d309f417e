#pragma once

#include <cstdint>

namespace engine {

/// The pictures of a movie, in order. It is implemented in a module of its own, because loading the video libraries
/// takes longer than starting the whole game.
class MovieDecoder {
public:
    virtual ~MovieDecoder() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual float SecondsPerPicture() const = 0;

    /// Writes the next picture as `Width` by `Height` RGBA pixels, the bottom row first. False after the last.
    virtual bool ReadPicture(std::uint8_t* pixels) = 0;
};

/// The module's entry point. The caller owns the decoder; null when the file cannot be played.
extern "C" MovieDecoder* OpenMovieDecoder(const char* file);

}  // namespace engine
