#pragma once

#include <cstdint>
#include <string>

#include "session.h"

namespace playtest {

/// Plays a level at random from each of its checkpoints for `frames` frames. Throws at the first thing that no
/// player should ever meet: a logged error, a NaN, the dog inside the ground or below the world, or a game that
/// keeps the dog out of the player's hands.
void Monkey(const std::string& level, int frames, Settings settings);

}  // namespace playtest
