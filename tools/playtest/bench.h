#pragma once

#include <filesystem>

#include "session.h"

namespace playtest {

/// Plays a script drawing every frame offscreen, as fast as it can and waiting for each picture, and prints what
/// the frames cost as one line of JSON.
void Bench(const std::filesystem::path& script, Settings settings);

}  // namespace playtest
