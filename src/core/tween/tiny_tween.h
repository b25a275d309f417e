#pragma once

#include <functional>
#include <memory>

#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace Ruvek {

/// Runs a progress from 0 to a duration, a step each frame, and calls back with itself. Its owner keeps it in a
/// `std::optional<TinyTween>`; it ends with that owner.
///
///     fade.emplace(*this, 0.5f, curve, TinyTween::WrapMode::ONCE, nullptr, [this](TinyTween& t) { ... }, nullptr);
///
/// A callback may stop, restart, replace or destroy any tween, its own too.
class TinyTween {
public:
    enum class WrapMode { ONCE, LOOP, PING_PONG };
    using TinyTweenDelegate = std::function<void(TinyTween&)>;

    /// It runs from the next step on, unless stopped. An empty curve eases in and out.
    TinyTween(const engine::Object& owner, float duration, engine::Curve easing = {},
              WrapMode wrapMode = WrapMode::ONCE, TinyTweenDelegate OnStart = {}, TinyTweenDelegate OnUpdate = {},
              TinyTweenDelegate OnComplete = {});
    TinyTween(const TinyTween&) = delete;
    ~TinyTween();

    /// Makes the motor that steps all tweens, if there is none.
    static void Init();
    static TinyTween& Add(TinyTween& tween);
    static TinyTween& Remove(TinyTween& tween);

    /// Goes on from where it stands; does nothing while running.
    void Play();
    /// Back to the start, paused, without a callback.
    void Stop();
    void Restart();
    void Pause() { SetPaused(true); }
    /// Takes it off the motor for good and drops its callbacks.
    void Destroy();
    /// One step. The callbacks of a pass's end see `progress` before it is clamped.
    void Update();

    bool isPlaying() const { return !paused; }
    bool beingDestroyed() const { return destroyed; }
    float normalizedProgress() const { return duration == 0 ? 0 : progress / duration; }
    void SetNormalizedProgress(float fraction);
    float easingProgress() const { return easing.At(normalizedProgress()); }

    TinyTweenDelegate OnStart;
    TinyTweenDelegate OnUpdate;
    TinyTweenDelegate OnComplete;
    engine::Curve easing;
    /// Seconds into the current pass.
    float progress = 0;
    float duration;
    WrapMode wrapMode;
    bool unscaledTime = false;
    float timeScale = 1;
    /// True is forwards.
    bool direction = true;
    /// Passes after the first; negative is endless.
    int loops = -1;
    int currentLoop = 0;
    /// Whether finishing goes back to the start.
    bool rewind = false;
    /// While this is there but not live, the tween holds still.
    engine::Ref<engine::Component> target;

private:
    friend class TinyTweenMotor;

    /// These return false when a callback ended this very object, which must then not be touched.
    bool Call(const TinyTweenDelegate& callback);
    bool AnimationEnded();
    /// The motor steps only the tweens that run.
    void SetPaused(bool on);

    engine::RefBase owner;
    bool paused = false;
    bool destroyed = false;
    std::shared_ptr<bool> exists = std::make_shared<bool>(true);
};

}  // namespace Ruvek
