/*
 * Runs the playback of a flip-book. While it plays, each advance moves the progress by the scaled
 * frame time, handles a pass that has ended, brings the progress back into range and then shows
 * the frame that is due.
 */
#include "visuals/flipbooks/flip_book.h"

#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {

void FlipBook::Describe(engine::Type<FlipBook>& type) {
    type.Field("wrapMode", &FlipBook::wrapMode)
        .Field("playOnAwake", &FlipBook::playOnAwake)
        .Field("duration", &FlipBook::duration)
        .Field("timeScale", &FlipBook::timeScale)
        .Field("direction", &FlipBook::direction)
        .Field("loops", &FlipBook::loops)
        .Field("currentLoop", &FlipBook::currentLoop)
        .Field("rewind", &FlipBook::rewind)
        .Field("progress", &FlipBook::progress)
        .Operation("Play", &FlipBook::Play)
        .Operation("Pause", &FlipBook::Pause)
        .Operation("Stop", &FlipBook::Stop)
        .Operation("Restart", &FlipBook::Restart)
        .Operation("UpdateMesh", &FlipBook::UpdateMesh);
}

void FlipBook::Stop() {
    Rewind();
    Pause();
}

void FlipBook::Restart() {
    Rewind();
    Play();
}

void FlipBook::Rewind() {
    currentLoop = 0;
    progress = 0;
}

void FlipBook::Advance() {
    if (!_isPlaying) return;
    const float step = engine::Clock::Delta() * timeScale;
    if (direction && progress >= 0) {
        progress += step;
        if (progress >= duration) AnimationEnded();
    } else if (!direction && progress <= duration) {
        progress -= step;
        if (progress <= 0) AnimationEnded();
    }
    // The range is restored only after the end was handled, so a loop that goes on keeps its
    // overshoot: 1.05 s into a pass of 1 s becomes 0.05. A duration of zero is clamped, as there
    // is nothing to wrap around.
    const bool wraps = wrapMode == WrapMode::LOOP && duration > 0;
    progress = wraps ? engine::Wrap(progress, duration) : engine::Clamp(progress, 0, duration);
    UpdateMesh();
}

void FlipBook::AnimationEnded() {
    if (wrapMode != WrapMode::ONCE) {
        // With `loops` at 2, the first two ends are counted and play goes on; the third one
        // finishes. In PING_PONG each direction counts as a pass.
        if (loops < 0 || currentLoop < loops) {
            if (wrapMode == WrapMode::PING_PONG) direction = !direction;
            ++currentLoop;
            return;
        }
        currentLoop = loops;
    }
    if (rewind) Rewind();
    Pause();
    // Listeners are told last, so one that calls Play or Restart is not undone by the Pause above.
    RaiseComplete();
}

int FlipBook::FrameAmong(int count) const {
    // Taking off a half gives each frame an equal share: with 4 frames, 0.3 becomes 0.7 and rounds
    // to frame 1. At the very end 3.5 would round past the last frame, so the clamp holds it at 3.
    return engine::Clamp(engine::RoundToInt(normalizedProgress() * static_cast<float>(count) - 0.5f), 0, count - 1);
}

}  // namespace Ruvek
