#pragma once

#include <optional>

#include "core/tween/tiny_tween.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Clip;
class ParticleEmitter;
}  // namespace engine

namespace Ruvek {

/// The pointing hand that tutorials and hints move over the world.
class TutorialCursor : public engine::Component {
public:
    static void Describe(engine::Type<TutorialCursor>& type);

    // Each fades to a gesture, over `duration` as a fraction of that gesture's length.
    void Show(float duration) { FadeTo(showAnimation, duration); }
    void Hide(float duration) { FadeTo(hideAnimation, duration); }
    void Idle(float duration) { FadeTo(idleAnimation, duration); }
    void Tap(float duration) { FadeTo(tapAnimation, duration); }
    void DoubleTap(float duration) { FadeTo(doubleTapAnimation, duration); }
    void MouseDown(float duration) { FadeTo(mouseDownAnimation, duration); }
    void MouseUp(float duration) { FadeTo(mouseUpAnimation, duration); }
    void ShowTapEffect();

    // A move takes `duration` seconds and keeps z. It cuts off the move before it, whose `onComplete` then never runs.

    void MoveTo(engine::Vec3 point, float duration, TinyTween::TinyTweenDelegate onComplete = {});
    /// Follows a target that moves. Without one nothing happens, and `onComplete` is not called.
    void MoveTo(const engine::Ref<engine::Node>& target, engine::Vec3 offset, float duration,
                TinyTween::TinyTweenDelegate onComplete = {});
    void MoveTo(const engine::Ref<engine::Node>& target, float duration, TinyTween::TinyTweenDelegate onComplete = {});

    void CreateTween();
    /// Ends a move where the hand stands.
    void DestroyTween() { tween.reset(); }

    void OnWake() override { CreateTween(); }
    void OnDestroy() override { DestroyTween(); }

    engine::Ref<engine::Animator> animator;
    // Each clip is played through the animator's state of the same name.
    engine::Ref<engine::Clip> showAnimation;
    engine::Ref<engine::Clip> hideAnimation;
    engine::Ref<engine::Clip> idleAnimation;
    engine::Ref<engine::Clip> tapAnimation;
    engine::Ref<engine::Clip> doubleTapAnimation;
    engine::Ref<engine::Clip> mouseDownAnimation;
    engine::Ref<engine::Clip> mouseUpAnimation;
    engine::Ref<engine::ParticleEmitter> tapEffect;
    /// Whether it moves while game time is frozen. Read when the tween is made.
    bool unscaledTime = false;
    bool visible = true;

private:
    void FadeTo(const engine::Ref<engine::Clip>& gesture, float fraction);
    void StartMove(float duration, TinyTween::TinyTweenDelegate onUpdate, TinyTween::TinyTweenDelegate onComplete);

    std::optional<TinyTween> tween;
    engine::Vec3 startCursorPosition;
};

}  // namespace Ruvek
