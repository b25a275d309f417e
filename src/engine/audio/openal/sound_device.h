#pragma once

#include <vector>

#include "engine/audio/sound_output.h"
#include "engine/math/vector.h"

/// The application's one sound device; it closes with the application.
namespace engine::SoundDevice {

inline constexpr int kLoopbackRate = 48000;

/// Speakers open on another thread, since a sound server can take its time; sounds join in once they are ready.
void Open(SoundOutput output);
bool IsReady();

void SetSuspended(bool suspended);

/// Mixes the next `seconds` on the loopback device; speakers keep their own pace.
void Render(float seconds);
/// What the loopback device has mixed since the last call, as (left, right) pairs.
std::vector<Vec2> TakeRecording();

}  // namespace engine::SoundDevice
