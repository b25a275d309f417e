/*
 * Plays the hand's gestures through an animator and moves its node with a single reusable tween.
 * The MoveTo overloads build an update callback and hand it to StartMove, which puts it into the
 * tween and restarts it. As there is one tween, a new move takes the place of the one before.
 * CreateTween runs on waking and again before each move, so a move also works after DestroyTween.
 */
#include "scripting/tutorials/tutorial_cursor.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/content/type.h"
#include "engine/render/particles/particle_emitter.h"

namespace Ruvek {

RUVEK_REGISTER(TutorialCursor);

void TutorialCursor::Describe(engine::Type<TutorialCursor>& type) {
    type.Field("animator", &TutorialCursor::animator)
        .Field("showAnimation", &TutorialCursor::showAnimation)
        .Field("hideAnimation", &TutorialCursor::hideAnimation)
        .Field("idleAnimation", &TutorialCursor::idleAnimation)
        .Field("tapAnimation", &TutorialCursor::tapAnimation)
        .Field("doubleTapAnimation", &TutorialCursor::doubleTapAnimation)
        .Field("mouseDownAnimation", &TutorialCursor::mouseDownAnimation)
        .Field("mouseUpAnimation", &TutorialCursor::mouseUpAnimation)
        .Field("tapEffect", &TutorialCursor::tapEffect)
        .Field("unscaledTime", &TutorialCursor::unscaledTime)
        .Field("visible", &TutorialCursor::visible)
        .Operation("Show", &TutorialCursor::Show)
        .Operation("Hide", &TutorialCursor::Hide)
        .Operation("Idle", &TutorialCursor::Idle)
        .Operation("Tap", &TutorialCursor::Tap)
        .Operation("DoubleTap", &TutorialCursor::DoubleTap)
        .Operation("MouseDown", &TutorialCursor::MouseDown)
        .Operation("MouseUp", &TutorialCursor::MouseUp)
        .Operation("ShowTapEffect", &TutorialCursor::ShowTapEffect);
}

// The clip only supplies the state's name here. Both the animator and the clip must be set, since
// neither is tested.
void TutorialCursor::FadeTo(const engine::Ref<engine::Clip>& gesture, float fraction) {
    animator->FadeByFraction(gesture->Name(), fraction);
}

void TutorialCursor::ShowTapEffect() {
    if (tapEffect) tapEffect->Emit(1);
}

void TutorialCursor::MoveTo(engine::Vec3 point, float duration, TinyTween::TinyTweenDelegate onComplete) {
    // Each step starts from where the hand stands now, not from where the move began. From 0 to
    // 10, a progress of 0.2 gives 2, and 0.5 next gives 2 + 0.5 * 8 = 6. At progress 1 it lands on
    // the point.
    const auto approach = [this, point](TinyTween& move) {
        GetNode().SetPosition(engine::Lerp(GetNode().Position2D(), engine::Vec2(point), move.easingProgress()));
    };
    StartMove(duration, approach, std::move(onComplete));
}

void TutorialCursor::MoveTo(const engine::Ref<engine::Node>& target, engine::Vec3 offset, float duration,
                            TinyTween::TinyTweenDelegate onComplete) {
    // Returning before StartMove leaves a move that is already under way, and its callback,
    // untouched.
    if (!target) return;
    startCursorPosition = GetNode().Position();
    // The start is fixed but the goal is worked out anew on each update. From x = 0 with offset 2,
    // a target at 10 gives 3 at progress 0.25. If it has gone on to 20 by progress 0.5, the hand
    // is at 11.
    const auto follow = [this, target, offset](TinyTween& move) {
        if (!target) return;
        const engine::Vec3 goal = target->Position() + offset;
        GetNode().SetPosition(engine::Vec2(engine::Lerp(startCursorPosition, goal, move.easingProgress())));
    };
    StartMove(duration, follow, std::move(onComplete));
}

void TutorialCursor::MoveTo(const engine::Ref<engine::Node>& target, float duration,
                            TinyTween::TinyTweenDelegate onComplete) {
    MoveTo(target, engine::Vec3(0), duration, std::move(onComplete));
}

void TutorialCursor::StartMove(float duration, TinyTween::TinyTweenDelegate onUpdate,
                               TinyTween::TinyTweenDelegate onComplete) {
    CreateTween();
    tween->duration = duration;
    // Both callbacks are replaced before the restart, so the tween cannot run the new move with
    // the old move's callbacks.
    tween->OnUpdate = std::move(onUpdate);
    tween->OnComplete = std::move(onComplete);
    tween->Restart();
}

void TutorialCursor::CreateTween() {
    if (tween) return;
    tween.emplace(*this, 1.f);
    tween->target = this;
    // Copied once, so a later change of the field has no effect until the tween is destroyed and
    // made again.
    tween->unscaledTime = unscaledTime;
    tween->Stop();
}

}  // namespace Ruvek
