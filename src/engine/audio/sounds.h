#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/math/vector.h"

namespace engine {

class SoundClip;
class SoundMixer;

/// What belongs to no single emitter.
namespace Sounds {

/// The game's mixer, loaded on first use and kept, with its parameters, for the whole run.
Ref<SoundMixer> Mixer();

/// Plays a clip once at a place in the world, through a group of the mixer ("Objects"; in menus "Interface").
/// It outlives scenes. Does nothing without a clip.
void PlayAt(Ref<SoundClip> clip, Vec2 position, std::string_view group, float volume = 1);

/// Holds every sound still, as when the application is in the background.
void SetSuspended(bool suspended);

/// For the frame loop: sounds the next `seconds` of real time.
void Advance(float seconds);

}  // namespace Sounds
}  // namespace engine
