#pragma once

#include <string_view>

namespace engine::Movie {

/// Shows an MPEG-4 file of the content on black, as large as fits the screen, and returns when it has ended or a key,
/// button or finger has skipped it. No frames of the game pass meanwhile, but its music plays on; the file's own sound
/// is not played. Without the file, the decoder or a picture to draw in, it returns at once.
void Play(std::string_view path);

/// The seconds that movies have played since the last call, which the frames that played them took longer.
float TakePlayedSeconds();

}  // namespace engine::Movie
