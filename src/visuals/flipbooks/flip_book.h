#pragma once

#include "engine/scene/component.h"

namespace Ruvek {

/// The playback that both kinds of flip-book share: it runs a clock and says which frame is due.
class FlipBook {
public:
    enum class WrapMode { ONCE, LOOP, PING_PONG };

    static void Describe(engine::Type<FlipBook>& type);

    /// Goes on from where it stands.
    void Play() { _isPlaying = true; }
    void Pause() { _isPlaying = false; }
    void Stop();
    void Restart();

    bool isPlaying() const { return _isPlaying; }
    float normalizedProgress() const { return duration == 0 ? 0 : engine::Clamp01(progress / duration); }

    /// Shows the frame that is due.
    virtual void UpdateMesh() = 0;

    WrapMode wrapMode = WrapMode::ONCE;
    bool playOnAwake = true;
    /// Seconds for one pass through the frames.
    float duration = 1;
    float timeScale = 1;
    /// True is forwards.
    bool direction = true;
    /// Passes after the first; negative is endless.
    int loops = -1;
    int currentLoop = 0;
    /// Whether finishing goes back to the start.
    bool rewind = false;
    /// Seconds into the pass.
    float progress = 0;

protected:
    ~FlipBook() = default;

    void Begin() { _isPlaying |= playOnAwake; }
    void Advance();
    int FrameAmong(int count) const;

private:
    virtual void RaiseComplete() = 0;

    void AnimationEnded();
    void Rewind();

    bool _isPlaying = false;
};

}  // namespace Ruvek
