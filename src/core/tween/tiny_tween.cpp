/*
 * Holds the state of one tween, while a single shared motor calls `Update` on those that run.
 * Construction enters a tween with the motor and destruction takes it off, so the motor's raw
 * pointers stay valid. Each step reports through `OnUpdate`, moves `progress`, and at the end of a
 * pass either starts another or finishes. Since a callback may delete the tween, results of `Call`
 * are checked before members are used again.
 */
#include "core/tween/tiny_tween.h"

#include "core/tween/tiny_tween_motor.h"
#include "engine/content/type.h"
#include "engine/scene/clock.h"

namespace Ruvek {
namespace {
engine::Static<engine::Ref<TinyTweenMotor>> motor;
}

TinyTween::TinyTween(const engine::Object& owner, float duration, engine::Curve easing, WrapMode wrapMode,
                     TinyTweenDelegate OnStart, TinyTweenDelegate OnUpdate, TinyTweenDelegate OnComplete)
    : OnStart(std::move(OnStart)),
      OnUpdate(std::move(OnUpdate)),
      OnComplete(std::move(OnComplete)),
      easing(easing.Empty() ? engine::Curve::Ease() : std::move(easing)),
      duration(duration),
      wrapMode(wrapMode),
      owner(owner) {
    // `paused` starts out false, so the tween runs at once and `OnStart` is not called; `Play`
    // calls that only when it ends a pause.
    Add(*this);
}

TinyTween::~TinyTween() {
    *exists = false;
    Remove(*this);
}

void TinyTween::Init() {
    if (!*motor) motor = engine::Node::Create("Tiny Tween")->Add<TinyTweenMotor>();
}

TinyTween& TinyTween::Add(TinyTween& tween) {
    Init();
    (*motor)->Add(tween);
    return tween;
}

TinyTween& TinyTween::Remove(TinyTween& tween) {
    if (*motor) (*motor)->Remove(tween);
    return tween;
}

void TinyTween::SetPaused(bool on) {
    if (std::exchange(paused, on) == on || !*motor) return;
    on ? (*motor)->Halt(*this) : (*motor)->Run(*this);
}

void TinyTween::Play() {
    if (!paused) return;
    SetPaused(false);
    Call(OnStart);
}

void TinyTween::Stop() {
    currentLoop = 0;
    progress = 0;
    SetPaused(true);
}

void TinyTween::Restart() {
    Stop();
    Play();
}

void TinyTween::Destroy() {
    destroyed = true;
    // `Run` ignores a tween the motor doesn't list, so a later `Play` cannot make it step again.
    Remove(*this);
    target = {};
    OnStart = OnUpdate = OnComplete = nullptr;
    easing = {};
}

void TinyTween::SetNormalizedProgress(float fraction) {
    if (duration != 0) progress = engine::Clamp01(fraction) * duration;
}

bool TinyTween::Call(const TinyTweenDelegate& callback) {
    if (!callback) return true;
    // Holding the shared flag keeps it readable after the callback has deleted this tween; the
    // destructor sets it to false.
    const std::shared_ptr<bool> stillExists = exists;
    // A copy, because the callback may replace itself.
    const TinyTweenDelegate running = callback;
    running(*this);
    return *stillExists;
}

void TinyTween::Update() {
    const bool forwards = direction;
    if (forwards ? progress >= 0 : progress <= duration) {
        if (!Call(OnUpdate)) return;
        const float step = (unscaledTime ? engine::Clock::RealDelta() : engine::Clock::Delta()) * timeScale;
        progress += forwards ? step : -step;
        const bool passEnded = forwards ? progress >= duration : progress <= 0;
        if (passEnded && !AnimationEnded()) return;
    }
    if (wrapMode != WrapMode::LOOP) {
        progress = engine::Clamp(progress, 0.f, duration);
    } else {
        // Keeps the overshoot, so looping doesn't drift: with a duration of 0.5, a progress of
        // 0.52 becomes 0.02.
        progress = duration == 0 ? 0 : engine::Wrap(progress, duration);
    }
}

bool TinyTween::AnimationEnded() {
    // With `loops` at 2 this succeeds twice, which makes three passes.
    if (wrapMode != WrapMode::ONCE && (loops < 0 || currentLoop < loops)) {
        if (wrapMode == WrapMode::PING_PONG) direction = !direction;
        ++currentLoop;
        return true;
    }
    if (rewind) {
        // Puts `progress` at 0 first, so the last `OnUpdate` and `OnComplete` see the start, not
        // the end.
        Stop();
    } else if (wrapMode != WrapMode::ONCE) {
        currentLoop = loops;
    }
    SetPaused(true);
    return Call(OnUpdate) && Call(OnComplete);
}

}  // namespace Ruvek
